#pragma once
// The small framed text the Gui shows for a control's `tooltip_text`: near the
// pointer after it rests, or under a control the keys or the joypad focused. It
// wraps texts wider than `max_width`, stays on the screen and is never hit.

#include "engine/ui/control.h"

namespace engine::ui {

class Label;

class TooltipPanel : public Control {
 public:
  TooltipPanel();

  float max_width = 200.0f;

  // Shows `text` with its top-left corner at `anchor` (moved in to fit the screen),
  // in the font of `source`'s theme.
  void show_text(const std::string& text, Vec2 anchor, Vec2 screen_size, const Control& source);
  void set_text(const std::string& text);
  const std::string& get_text() const;
  void dismiss() { set_visible(false); }

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "TooltipPanel"; }
  void _draw(Canvas& canvas) override;

 protected:
  void _layout_children() override;

 private:
  Label* label_;
};

}  // namespace engine::ui
