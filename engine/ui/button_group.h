#pragma once
// Toggle buttons of which at most one is on: pressing one turns the others off, and
// pressing the one that is on does nothing (it can't be turned off by hand).

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine::ui {

class BaseButton;

class ButtonGroup {
 public:
  // The button that is on, null when none.
  BaseButton* get_pressed_button() const;
  std::vector<BaseButton*> get_buttons() const;

  // After a button of the group was turned on by a press or by code.
  Signal<BaseButton*> pressed;

 private:
  friend class BaseButton;
  void add(BaseButton* button);
  void remove(BaseButton* button);
  // Turns every other button off, without their signals' side effects on the group.
  void turn_off_others(BaseButton* on);

  std::vector<Handle<BaseButton>> buttons_;
};

}  // namespace engine::ui
