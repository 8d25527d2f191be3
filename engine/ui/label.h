#pragma once
// A text with colour markup ("[color=green]+10%[/color]"), aligned in its rect,
// optionally upper-cased and wrapped at the rect's width. Its minimum size is the
// text's size (for a wrapping label: the height at its current width). The text
// colour is the theme's "font_color"; the font the theme's default font.

#include <string>

#include "engine/ui/cached_text.h"
#include "engine/ui/control.h"

namespace engine::ui {

enum class VerticalAlign { TOP, CENTER, BOTTOM };

class Label : public Control {
 public:
  explicit Label(std::string name = {}, std::string text = {});

  void set_text(std::string text) { text_.set_text(std::move(text)); }
  const std::string& get_text() const { return text_.text(); }

  TextAlign horizontal_alignment = TextAlign::LEFT;
  VerticalAlign vertical_alignment = VerticalAlign::TOP;
  bool uppercase = false;
  bool autowrap = false;
  // False: brackets show as typed.
  bool markup = true;
  float line_spacing = 0.0f;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "Label"; }
  void _draw(Canvas& canvas) override;

  // The text laid out for the current font, width and settings.
  const TextLayout& get_layout() const;
  // Where the laid-out text's top-left corner sits in the label's rect.
  Vec2 get_text_origin() const;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 private:
  CachedText text_;
};

}  // namespace engine::ui
