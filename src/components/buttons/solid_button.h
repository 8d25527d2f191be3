#pragma once
// A book button with a solid face of its own (the menu's slot, difficulty and editor
// buttons): the same fields and behaviour, other pictures.

#include "src/components/buttons/book_button.h"

namespace game {

class SolidButton : public BookButton {
 public:
  static constexpr const char* SCENE = "src/components/solid_button/solid_button";
  static constexpr const char* BG = "assets/ui/hud/solid_button_bg.png";
  static constexpr const char* PRESSED = "assets/ui/hud/solid_button_pressed.png";

  explicit SolidButton(std::string name = "solid_button");

  std::string_view theme_type() const override { return "SolidButton"; }
};

}  // namespace game
