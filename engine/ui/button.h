#pragma once
// A push button with a text, an icon or both, drawn with the theme's boxes for its
// state ("normal", "hover", "pressed", "disabled", "focus" on top while focused) and
// the text in the matching colour ("font_color", "font_color_hover",
// "font_color_pressed", "font_color_disabled").

#include "engine/render/texture_region.h"
#include "engine/text/text_layout.h"
#include "engine/ui/base_button.h"
#include "engine/ui/cached_text.h"

namespace engine::ui {

class Button : public BaseButton {
 public:
  explicit Button(std::string name = {}, std::string text = {});

  void set_text(std::string text) { text_.set_text(std::move(text)); }
  const std::string& get_text() const { return text_.text(); }
  TextureRegion icon;
  // Where the icon and text sit across the button.
  TextAlign alignment = TextAlign::CENTER;
  bool uppercase = false;
  // No background box (the focus frame still shows).
  bool flat = false;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "Button"; }
  void _draw(Canvas& canvas) override;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  // The box for the current look ("normal" when the theme lacks the state's).
  const StyleBox* current_style() const;
  Color current_font_color() const;
  const TextLayout& text_layout(Color color) const;
  // Draws the icon and the text inside `content` (button space).
  void draw_content(class Painter& painter, Rect2 content, Color color) const;
  Vec2 content_minimum_size() const;

 private:
  CachedText text_;
};

}  // namespace engine::ui
