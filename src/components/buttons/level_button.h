#pragma once
// An entry of the upgrade screen's grid: a book button (`book_button`, whose icon,
// colour, handlers and disabled state the screen sets) over a row of pips
// (`container`) showing a level: reached pips yellow, the others grey.

#include <string>

#include "engine/ui/box_container.h"
#include "src/components/buttons/book_button.h"

namespace game {

class LevelButton : public engine::ui::VBoxContainer {
 public:
  static constexpr const char* SCENE = "src/components/level_button/level_button";
  static constexpr const char* PIP_BORDER = "assets/ui/hud/pip_border.png";
  static constexpr engine::Color REACHED_BG = engine::Color::rgba8(0xd8, 0xda, 0x1a);
  static constexpr engine::Color REACHED_BORDER = engine::Color::rgba8(0x70, 0x71, 0x0b);
  static constexpr engine::Color GREY_BG = engine::Color::rgba8(0x9b, 0x9b, 0x9b);
  static constexpr engine::Color GREY_BORDER = engine::Color::rgba8(0x81, 0x7d, 0x7d);
  static constexpr int DEFAULT_PIPS = 5;

  explicit LevelButton(std::string name = "level_button", int pips = DEFAULT_PIPS);

  // Pips 0 .. level - 1 show as reached.
  void set_current_level(int level);
  int get_current_level() const { return current_level_; }

  BookButton* get_book_button() const { return book_button_; }
  engine::ui::HBoxContainer* get_container() const { return container_; }

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 private:
  int current_level_ = 0;
  BookButton* book_button_;
  engine::ui::HBoxContainer* container_;
};

}  // namespace game
