#pragma once
// A plainer button for simple layouts: a coloured background (`bg`), a caption
// (`label`), the button's own text (`text_label`, faded while disabled), its icon
// (`texture_rect`) and a focus frame (`selected`) shown while it has the focus.

#include <string>

#include "engine/render/texture_region.h"
#include "engine/ui/base_button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"

namespace game {

class PlainButton : public engine::ui::BaseButton {
 public:
  static constexpr const char* SCENE = "src/components/button/button";

  explicit PlainButton(std::string name = "button");

  // Set before the button enters the tree.
  std::string label;
  std::string text;
  engine::TextureRegion icon;
  engine::Color label_color = engine::Color::rgba8(0xff, 0xff, 0xff);
  engine::Color background = engine::Color::rgba8(0x64, 0x00, 0x83);

  engine::Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "PlainButton"; }

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _focus_entered() override;
  void _focus_exited() override;

 private:
  engine::ui::ColorRect* bg_;
  engine::ui::TextureRect* texture_rect_;
  engine::ui::Label* label_;
  engine::ui::Label* text_label_;
  engine::ui::Panel* selected_;
};

}  // namespace game
