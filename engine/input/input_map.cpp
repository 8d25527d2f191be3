/*
 * Keeps the table from action names to bindings and tests single events against it. The event
 * tests read bindings through `action_get_events`, whose empty list for unknown names makes them
 * answer false without a check of their own. They judge the event alone, not what is held: with
 * two bound keys down, letting one go counts as released here, though `InputDeviceState` still
 * finds the other held.
 */
#include "engine/input/input_map.h"

#include <SDL_keycode.h>

#include <algorithm>

namespace engine {
namespace {
// Lives as long as the program, because `action_get_events` returns a reference to it.
const std::vector<InputBinding> kNoBindings;
}  // namespace

void InputMap::add_action(const std::string& action) {
  actions_.try_emplace(action);
}

void InputMap::erase_action(std::string_view action) {
  // The map's transparent comparison lets `find` take the view without building a string; the
  // erase then goes by iterator.
  if (auto it = actions_.find(action); it != actions_.end()) actions_.erase(it);
}

bool InputMap::has_action(std::string_view action) const {
  return actions_.find(action) != actions_.end();
}

std::vector<std::string> InputMap::get_actions() const {
  std::vector<std::string> names;
  names.reserve(actions_.size());
  for (const auto& [name, bindings] : actions_) names.push_back(name);
  return names;
}

void InputMap::action_add_event(const std::string& action, const InputBinding& binding) {
  auto& bindings = actions_[action];
  // Equality covers every field, so the same axis with another dead zone or device is a separate
  // binding.
  if (std::find(bindings.begin(), bindings.end(), binding) == bindings.end()) bindings.push_back(binding);
}

void InputMap::action_erase_event(std::string_view action, const InputBinding& binding) {
  // The binding must match in full, device and dead zone included, or nothing is removed.
  if (auto it = actions_.find(action); it != actions_.end()) std::erase(it->second, binding);
}

void InputMap::action_erase_events(std::string_view action) {
  // The action itself stays, so `has_action` is still true.
  if (auto it = actions_.find(action); it != actions_.end()) it->second.clear();
}

bool InputMap::action_has_event(std::string_view action, const InputBinding& binding) const {
  const auto& bindings = action_get_events(action);
  return std::find(bindings.begin(), bindings.end(), binding) != bindings.end();
}

// The reference points into the map: later rebinding shows through it, and erasing the action ends
// it.
const std::vector<InputBinding>& InputMap::action_get_events(std::string_view action) const {
  auto it = actions_.find(action);
  return it == actions_.end() ? kNoBindings : it->second;
}

void InputMap::set_joypad_device_for_all_actions(int device) {
  for (auto& [name, bindings] : actions_) {
    for (auto& b : bindings) {
      // Bindings that differed only in device become equal here and both stay in the list. Passing
      // `ALL_DEVICES` opens them to every pad again.
      if (b.is_joypad()) b.device = device;
    }
  }
}

bool InputMap::event_is_action(const InputEvent& event, std::string_view action) const {
  const auto& bindings = action_get_events(action);
  return std::any_of(bindings.begin(), bindings.end(),
                     [&](const InputBinding& b) { return b.concerns(event); });
}

bool InputMap::event_is_action_pressed(const InputEvent& event, std::string_view action,
                                       bool allow_echo) const {
  // A repeat can carry `pressed` as true, so without this test it would count as a new press.
  if (event.echo && !allow_echo) return false;
  for (const auto& b : action_get_events(action)) {
    if (b.concerns(event) && b.strength_of(event) > 0.0f) return true;
  }
  return false;
}

bool InputMap::event_is_action_released(const InputEvent& event, std::string_view action) const {
  for (const auto& b : action_get_events(action)) {
    // Comparing with exactly 0 works because `axis_strength` returns 0 itself inside the dead
    // zone. A stick moving at 0.1 thus reads as released on each event, even if it never pressed
    // the action.
    if (b.concerns(event) && b.strength_of(event) == 0.0f) return true;
  }
  return false;
}

// A second call adds nothing while the bindings are unchanged. After
// `set_joypad_device_for_all_actions` tied them to one pad, it adds the all-device ones again,
// since the device is part of equality.
void InputMap::add_default_ui_actions() {
  for (int key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE})
    action_add_event("ui_accept", InputBinding::key(key));
  action_add_event("ui_accept", InputBinding::joypad_button(JOY_BUTTON_A));
  // The Android back key arrives as AC_BACK.
  for (int key : {SDLK_ESCAPE, SDLK_AC_BACK}) action_add_event("ui_cancel", InputBinding::key(key));
  action_add_event("ui_cancel", InputBinding::joypad_button(JOY_BUTTON_B));
  struct Direction {
    const char* action;
    int key;
    int dpad;
    int axis;
    float side;
  };
  // Up is the negative side of the stick's Y axis. With the default dead zone of 0.5, `ui_up`
  // needs a value below -0.5 and `ui_down` one above 0.5.
  for (const Direction& d :
       {Direction{"ui_up", SDLK_UP, JOY_BUTTON_DPAD_UP, JOY_AXIS_LEFT_Y, -1.0f},
        Direction{"ui_down", SDLK_DOWN, JOY_BUTTON_DPAD_DOWN, JOY_AXIS_LEFT_Y, 1.0f},
        Direction{"ui_left", SDLK_LEFT, JOY_BUTTON_DPAD_LEFT, JOY_AXIS_LEFT_X, -1.0f},
        Direction{"ui_right", SDLK_RIGHT, JOY_BUTTON_DPAD_RIGHT, JOY_AXIS_LEFT_X, 1.0f}}) {
    action_add_event(d.action, InputBinding::key(d.key));
    action_add_event(d.action, InputBinding::joypad_button(d.dpad));
    action_add_event(d.action, InputBinding::joypad_axis(d.axis, d.side));
  }
}

}  // namespace engine
