#pragma once
// One attribute of the upgrade screen's stats tab, named "row_" + attribute: the
// attribute's name, then `action` with its current value (`action/value`) and the
// button that buys one point of it (`action/button`, whose tooltip says what a point
// gives).

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "src/components/buttons/book_button.h"

namespace game {

class AttributeRow : public engine::ui::HBoxContainer {
 public:
  explicit AttributeRow(std::string attribute);

  const std::string& get_attribute() const { return attribute_; }
  BookButton* get_button() const { return button_; }
  void set_value(double value);
  // The attribute's name in the current language.
  void refresh_text();

 private:
  std::string attribute_;
  engine::ui::Label* name_;
  engine::ui::Label* value_;
  BookButton* button_;
};

}  // namespace game
