/*
 * Turns each action's changeable bindings into settings text and back, and loads them into the
 * engine's input map. One table of defaults drives it: the list of actions, the reset and the
 * loading all walk its rows. A stored text is parsed strictly, and one bad part sends the whole
 * action back to its defaults. Storing writes only to the settings; the input map follows when
 * `InputSource` hears the change and calls `apply`. The stick and the fixed key bypass the
 * settings and come straight from the table.
 */
#include "src/core/key_bindings.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "src/core/settings.h"

namespace game::key_bindings {

namespace {

using engine::InputBinding;

// One row of the table. The key, scancode and pad button are only starting values that a stored
// binding replaces; the axis, direction and fixed key are added by `apply` whatever is stored.
struct Default {
  const char* action;
  int key;
  int scancode;  // 0: none
  int pad;
  int axis;  // -1: no stick
  float direction;
  int fixed_key = 0;  // a key no binding replaces (0: none)
};

// Row order is the order `actions()` returns. A new row also joins `reset` and `apply` without
// further code.
constexpr Default DEFAULTS[] = {
    {"move_left", SDLK_LEFT, SDL_SCANCODE_A, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_AXIS_LEFTX,
     -1.0f},
    {"move_right", SDLK_RIGHT, SDL_SCANCODE_D, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_AXIS_LEFTX,
     1.0f},
    {"move_up", SDLK_UP, SDL_SCANCODE_W, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_AXIS_LEFTY, -1.0f},
    {"move_down", SDLK_DOWN, SDL_SCANCODE_S, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_AXIS_LEFTY,
     1.0f},
    {"cast_ultimate", SDLK_SPACE, 0, SDL_CONTROLLER_BUTTON_A, -1, 0.0f},
    {"ui_open_upgrade", SDLK_u, 0, SDL_CONTROLLER_BUTTON_Y, -1, 0.0f},
    // The back key of phones and browsers pauses whatever the bindings.
    {"pause", SDLK_ESCAPE, 0, SDL_CONTROLLER_BUTTON_START, -1, 0.0f, SDLK_AC_BACK},
    {"ui_select_prev", SDLK_q, 0, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, -1, 0.0f},
    {"ui_select_next", SDLK_e, 0, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1, 0.0f},
};

const Default* find_default(std::string_view action) {
  for (const Default& d : DEFAULTS) {
    if (action == d.action) return &d;
  }
  return nullptr;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Keys whose names the game translates; the others keep the name on their cap.
constexpr std::pair<int, const char*> KEY_NAMES[] = {
    {SDLK_SPACE, "KEY_SPACE"},         {SDLK_ESCAPE, "KEY_ESCAPE"},
    {SDLK_RETURN, "KEY_ENTER"},        {SDLK_TAB, "KEY_TAB"},
    {SDLK_BACKSPACE, "KEY_BACKSPACE"}, {SDLK_LEFT, "KEY_LEFT"},
    {SDLK_RIGHT, "KEY_RIGHT"},         {SDLK_UP, "KEY_UP"},
    {SDLK_DOWN, "KEY_DOWN"},
};

// Indexed by SDL's button number, so the order must follow SDL's enum: index 9, the left shoulder,
// gives "LB".
constexpr const char* PAD_NAMES[SDL_CONTROLLER_BUTTON_MAX] = {
    "A",    "B",      "X",      "Y",       "Back", "Guide", "Start", "LS", "RS", "LB",  "RB",
    "D-Up", "D-Down", "D-Left", "D-Right", "Misc", "P1",    "P2",    "P3", "P4", "Pad",
};

}  // namespace

// Built from the table on the first call and kept, so the returned reference stays valid.
const std::vector<std::string>& actions() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Default& d : DEFAULTS) out.emplace_back(d.action);
    return out;
  }();
  return names;
}

// An action missing from the table gets no keys and no button. The stick and the fixed key are
// left out because `ActionBindings` holds only what may change.
ActionBindings defaults(std::string_view action) {
  ActionBindings out;
  const Default* d = find_default(action);
  if (!d) return out;
  out.keys.push_back(InputBinding::key(d->key));
  // WASD by position, so that other keyboard layouts walk with the same keys.
  if (d->scancode) out.keys.push_back(InputBinding::physical_key(d->scancode));
  out.pad_button = d->pad;
  return out;
}

// The defaults of "move_left" become "key:Left, scan:A, pad:dpleft". The prefix keeps a key named
// by its symbol apart from one named by its position, which `from_text` needs to rebuild the same
// kind.
std::string to_text(const ActionBindings& bindings) {
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  for (const InputBinding& key : bindings.keys) {
    if (key.kind == InputBinding::Kind::PHYSICAL_KEY) {
      add(std::string("scan:") + SDL_GetScancodeName(SDL_Scancode(key.code)));
    } else {
      add(std::string("key:") + SDL_GetKeyName(SDL_Keycode(key.code)));
    }
  }
  if (bindings.pad_button) {
    const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(*bindings.pad_button));
    if (name) add(std::string("pad:") + name);
  }
  return text;
}

// Takes one part per pass and gives up at the first that fails, so a caller never gets half a
// binding. Blank text is valid and means no keys and no button.
std::optional<ActionBindings> from_text(std::string_view text) {
  ActionBindings out;
  while (!trim(text).empty()) {
    // Parts are parted by ", "; a key named "," still reads ("key:,, pad:a").
    const size_t name_start = text.find(':');
    // The search starts past the name's first character. In "key:,, pad:a" the colon is at 3, so
    // it starts at 5, finds the separator there and leaves "key:," as the part.
    const size_t comma =
        name_start == std::string_view::npos ? text.find(", ") : text.find(", ", name_start + 2);
    const std::string_view part = trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 2);
    const size_t colon = part.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string kind(part.substr(0, colon));
    const std::string name(part.substr(colon + 1));
    if (kind == "key" || kind == "scan") {
      // Checked before adding, so a third key rejects the text.
      if (out.keys.size() == ActionBindings::MAX_KEYS) return std::nullopt;
      if (kind == "key") {
        const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
        if (code == SDLK_UNKNOWN) return std::nullopt;
        out.keys.push_back(InputBinding::key(int(code)));
      } else {
        const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
        if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
        out.keys.push_back(InputBinding::physical_key(int(code)));
      }
    } else if (kind == "pad") {
      const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
      // A second pad button rejects the text as well, instead of replacing the first.
      if (button == SDL_CONTROLLER_BUTTON_INVALID || out.pad_button) return std::nullopt;
      out.pad_button = int(button);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// A setting that is no string falls back silently; only a string that fails to parse is logged.
ActionBindings stored(const Settings& settings, const std::string& action) {
  const engine::Value text = settings.get_setting(SECTION, action);
  if (!text.is_string()) return defaults(action);
  if (std::optional<ActionBindings> read = from_text(text.get<std::string>())) return *read;
  engine::log_error("Invalid binding, the default is used: " + action + " = " + text.get<std::string>());
  return defaults(action);
}

void store(Settings& settings, const std::string& action, const ActionBindings& bindings) {
  settings.set_setting(SECTION, action, to_text(bindings));
}

// Writes the defaults out as text rather than removing the entries. Each action is stored on its
// own, so each one that changes is announced separately.
void reset(Settings& settings) {
  for (const Default& d : DEFAULTS) store(settings, d.action, defaults(d.action));
}

// A physical key is first turned into the key the current layout has at that place: the position
// of A on a US keyboard shows as "Q" on a French one.
std::string key_name(const InputBinding& key) {
  const SDL_Keycode code = key.kind == InputBinding::Kind::PHYSICAL_KEY
                               ? SDL_GetKeyFromScancode(SDL_Scancode(key.code))
                               : SDL_Keycode(key.code);
  for (const auto& [known, name] : KEY_NAMES) {
    if (code == known) return engine::tr(name);
  }
  const std::string name = SDL_GetKeyName(code);
  if (!name.empty()) return name;
  // A key the layout leaves unnamed is still named by its place.
  return key.kind == InputBinding::Kind::PHYSICAL_KEY ? SDL_GetScancodeName(SDL_Scancode(key.code)) : "?";
}

std::string pad_button_name(int button) {
  // The range check guards the array index, as the number may come from outside the table.
  return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX ? PAD_NAMES[button] : "?";
}

std::string keys_text(const Settings& settings, const std::string& action) {
  std::string text;
  for (const InputBinding& key : stored(settings, action).keys)
    text += (text.empty() ? "" : " / ") + key_name(key);
  return text.empty() ? "-" : text;
}

void apply(engine::InputMap& map, const Settings& settings, int device) {
  for (const Default& d : DEFAULTS) {
    const ActionBindings bindings = stored(settings, d.action);
    // The old events go first, or a replaced key would keep working beside the new one.
    map.action_erase_events(d.action);
    for (const InputBinding& key : bindings.keys) map.action_add_event(d.action, key);
    if (bindings.pad_button)
      map.action_add_event(d.action, InputBinding::joypad_button(*bindings.pad_button, device));
    // Added after the erase on every call, so walking by stick survives any rebinding. An axis of
    // 0 is a real one, hence -1 for none.
    if (d.axis >= 0) map.action_add_event(d.action, InputBinding::joypad_axis(d.axis, d.direction, device));
    if (d.fixed_key) map.action_add_event(d.action, InputBinding::key(d.fixed_key));
  }
}

}  // namespace game::key_bindings
