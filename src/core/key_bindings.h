#pragma once
// The bindings a player may change: for each action (walking four ways, the ultimate,
// the upgrade screen, pause, tab switching) up to two keys and one joypad button; the
// left stick keeps walking. Kept in the settings' "bindings" section as readable text,
// one entry per action ("key:Left, scan:A, pad:dpleft"); an action without an entry, or
// with one that does not read, has its default bindings (the latter with a log line).
// The interface's own navigation actions are not among them, so menus stay reachable.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_binding.h"
#include "engine/input/input_map.h"

namespace game {

class Settings;

struct ActionBindings {
  static constexpr size_t MAX_KEYS = 2;
  // KEY or PHYSICAL_KEY bindings.
  std::vector<engine::InputBinding> keys;
  std::optional<int> pad_button;
  bool operator==(const ActionBindings&) const = default;
};

namespace key_bindings {

inline constexpr const char* SECTION = "bindings";

// In the order a controls list shows them.
const std::vector<std::string>& actions();
ActionBindings defaults(std::string_view action);
std::string to_text(const ActionBindings& bindings);
// Nothing for a text that does not read or holds too many keys or buttons.
std::optional<ActionBindings> from_text(std::string_view text);
// The action's bindings from the settings, or its defaults.
ActionBindings stored(const Settings& settings, const std::string& action);
// Stores the action's bindings in the settings (announced, so they apply at once).
void store(Settings& settings, const std::string& action, const ActionBindings& bindings);
// Every action back to its defaults.
void reset(Settings& settings);
// What a key cap shows for a key: a translated name for the common keys, the key's own
// name otherwise (a physical key named as the current layout names it).
std::string key_name(const engine::InputBinding& key);
// A joypad button's short name ("A", "LB", "Start").
std::string pad_button_name(int button);
// The action's stored keys, as the help page names them ("Space", "Space / X").
std::string keys_text(const Settings& settings, const std::string& action);
// Gives every action of `actions()` its stored bindings (the stick for walking stays),
// its joypad bindings on `device`.
void apply(engine::InputMap& map, const Settings& settings, int device);

}  // namespace key_bindings
}  // namespace game
