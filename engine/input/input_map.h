#pragma once
// The named actions of the game ("move_up", "ui_accept", ...) and the bindings that
// trigger each. The game sets up its defaults at start and may rebind at run time;
// `Input` answers the queries of action state from it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_binding.h"

namespace engine {

class InputMap {
 public:
  // Adding an action that exists keeps its bindings.
  void add_action(const std::string& action);
  void erase_action(std::string_view action);
  bool has_action(std::string_view action) const;
  std::vector<std::string> get_actions() const;

  // Adds the action when it is missing; a binding it already has is not added twice.
  void action_add_event(const std::string& action, const InputBinding& binding);
  void action_erase_event(std::string_view action, const InputBinding& binding);
  void action_erase_events(std::string_view action);
  bool action_has_event(std::string_view action, const InputBinding& binding) const;
  // Empty for an unknown action.
  const std::vector<InputBinding>& action_get_events(std::string_view action) const;

  // Moves every joypad binding of every action to `device` (keys and mouse stay), so
  // that only the player's joypad drives the game.
  void set_joypad_device_for_all_actions(int device);

  // The event comes from a key, button or axis bound to the action.
  bool event_is_action(const InputEvent& event, std::string_view action) const;
  // ... and presses it: a key or button going down (a key repeat only with
  // `allow_echo`), or an axis past the binding's dead zone on the binding's side.
  bool event_is_action_pressed(const InputEvent& event, std::string_view action,
                               bool allow_echo = false) const;
  // ... and lets it go: a key or button going up, or an axis back inside the dead zone.
  bool event_is_action_released(const InputEvent& event, std::string_view action) const;

  // The interface's navigation actions: ui_accept (Enter, keypad Enter, Space, joypad
  // A), ui_cancel (Escape, Android back, joypad B), ui_up / ui_down / ui_left / ui_right (arrows,
  // d-pad, left stick). Existing bindings stay.
  void add_default_ui_actions();

  // Every action with its bindings, in name order.
  const std::map<std::string, std::vector<InputBinding>, std::less<>>& actions() const { return actions_; }

 private:
  std::map<std::string, std::vector<InputBinding>, std::less<>> actions_;
};

}  // namespace engine
