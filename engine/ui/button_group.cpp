/*
 * Tracks its buttons by handle, and skips handles that come back null when it lists or searches.
 */
#include "engine/ui/button_group.h"

#include <algorithm>

#include "engine/ui/base_button.h"

namespace engine::ui {

BaseButton* ButtonGroup::get_pressed_button() const {
  for (const auto& h : buttons_) {
    if (BaseButton* b = h.get(); b && b->toggle_mode && b->is_pressed()) return b;
  }
  return nullptr;
}

std::vector<BaseButton*> ButtonGroup::get_buttons() const {
  std::vector<BaseButton*> out;
  for (const auto& h : buttons_) {
    if (BaseButton* b = h.get()) out.push_back(b);
  }
  return out;
}

void ButtonGroup::add(BaseButton* button) {
  // Adding a button twice keeps one entry.
  if (std::find(buttons_.begin(), buttons_.end(), Handle<BaseButton>{button}) == buttons_.end()) {
    buttons_.emplace_back(button);
  }
}

void ButtonGroup::remove(BaseButton* button) {
  // Also sweeps out handles whose button is gone.
  std::erase_if(buttons_, [button](const Handle<BaseButton>& h) { return !h || h.get() == button; });
}

void ButtonGroup::turn_off_others(BaseButton* on) {
  // Loops over the copy that get_buttons() returns, so buttons_ may change while set_pressed()
  // runs.
  for (BaseButton* b : get_buttons()) {
    if (b != on) b->set_pressed(false);
  }
}

}  // namespace engine::ui
