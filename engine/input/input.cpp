/*
 * Queues input events and deals them out once a frame. handle_sdl_event() and push_event() fill
 * the queue; begin_frame(), which attach() ties to the tree's frame start, advances the frame
 * counter and passes each event to handle(). That updates the device state, stamps changed actions
 * with the frame number and emits the signals. The "just pressed" and "just released" queries
 * compare those stamps with the current frame.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/system.h"

namespace engine {
namespace {
Input* g_current_input = nullptr;
}  // namespace

Input::Input() : previous_current_(g_current_input) {
  const std::string_view platform = platform_name();
  touch_first_ = platform == "Android" || platform == "iOS";
  g_current_input = this;
}

Input::~Input() {
  // Joypads are closed before their subsystem, which is shut down only if open_joypads() started
  // it here.
  translator_.close_joypads();
  if (owns_joypad_subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Instances nest, the newest being current, so they should be destroyed in reverse order of
  // creation.
  if (g_current_input == this) g_current_input = previous_current_;
}

bool Input::open_joypads() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log_info(std::string("No joypads: ") + SDL_GetError());
    return false;
  }
  owns_joypad_subsystem_ = true;
  return true;
}

Input* Input::current() {
  return g_current_input;
}

void Input::attach(SceneTree& tree) {
  tree_hook_ = tree.frame_started.connect([this] { begin_frame(); });
}

void Input::begin_frame() {
  ++frame_;
  // Events pushed by handlers land in the other buffer and wait for the next frame, so the list
  // being walked doesn't change.
  std::swap(queue_, handling_);
  for (InputEvent& event : handling_) handle(event);
  handling_.clear();
}

void Input::release_all() {
  // Stamps no release, so actions held until now don't report "just released".
  state_ = InputDeviceState{};
}

void Input::handle_sdl_event(const SDL_Event& event) {
  std::optional<InputEvent> translated = translator_.translate(event);
  if (!translated) return;
  // Concerns platform events only; push_event() still queues.
  if (platform_events_ignored_) {
    platform_event_ignored.emit(*translated);
    return;
  }
  queue_.push_back(std::move(*translated));
}

void Input::push_event(const InputEvent& event) {
  // Touches that come after it in the same batch already map onto the new screen.
  if (event.type == InputEventType::SCREEN_RESIZE) set_screen_size(event.size);
  queue_.push_back(event);
  // The source may be an event already handled; uncleared, the mark would keep the copy from the
  // later signals.
  queue_.back().handled = false;
}

void Input::set_touch_first_device(bool touch_first) {
  if (touch_first == touch_first_) return;
  touch_first_ = touch_first;
  touch_first_changed.emit(touch_first);
}

void Input::handle(InputEvent& event) {
  event_taken.emit(event);
  switch (event.type) {
    case InputEventType::JOYPAD_CONNECTION:
      handle_connection(event);
      return;
    case InputEventType::WINDOW_FOCUS:
      focus_changed.emit(event.pressed);
      return;
    case InputEventType::SCREEN_RESIZE:
      screen_resized.emit(event.size);
      return;
    default:
      break;
  }
  follow_touch_first(event);
  if (event.has_position()) event.world_position = screen_to_world_.xform(event.position);
  // State changes before the signals below, so a handler that polls already sees this event.
  // Echoes are passed on but don't touch the state.
  if (!event.echo) update_state(event);
  input_event.emit(event);
  if (!event.is_handled()) gui_input.emit(event);
  if (!event.is_handled()) unhandled_input.emit(event);
}

void Input::follow_touch_first(const InputEvent& event) {
  // Releases and moves don't switch the mode, nor do emulated mouse buttons.
  if (!event.pressed) return;
  if (event.type == InputEventType::SCREEN_TOUCH) {
    set_touch_first_device(true);
  } else if (event.type == InputEventType::KEY ||
             (event.type == InputEventType::MOUSE_BUTTON && !event.emulated)) {
    set_touch_first_device(false);
  }
}

void Input::handle_connection(const InputEvent& event) {
  update_state(event);
  auto same = [&](const JoypadInfo& j) { return j.device == event.device; };
  // Dropping the old entry first keeps a repeated connection from listing the device twice.
  std::erase_if(joypads_, same);
  if (event.connected) joypads_.push_back(event.joypad);
  joy_connection_changed.emit(event.joypad, event.connected);
}

void Input::update_state(const InputEvent& event) {
  const bool connection = event.type == InputEventType::JOYPAD_CONNECTION;
  touched_actions_.clear();
  // Actions are compared before and after the event, since several bindings can hold one: a second
  // bound key pressed while the first is down isn't a new press.
  for (const auto& [name, bindings] : map_.actions()) {
    const bool concerned = std::any_of(bindings.begin(), bindings.end(), [&](const InputBinding& b) {
      return connection ? b.is_joypad() && b.accepts_device(event.device) : b.concerns(event);
    });
    // Keeps the address of the name, so the map must not change before the second loop ends.
    if (concerned) touched_actions_.emplace_back(&name, action_held(bindings));
  }
  state_.apply(event);
  for (const auto& [name, was_held] : touched_actions_) {
    const bool held = action_held(map_.action_get_events(*name));
    if (held == was_held) continue;
    // A press and release within one frame stamp both fields, so both queries are true in that
    // frame.
    ActionState& s = action_states_[*name];
    (held ? s.pressed_frame : s.released_frame) = frame_;
  }
}

bool Input::action_held(const std::vector<InputBinding>& bindings) const {
  return std::any_of(bindings.begin(), bindings.end(),
                     [&](const InputBinding& b) { return state_.strength(b) > 0.0f; });
}

const Input::ActionState* Input::find_state(std::string_view action) const {
  auto it = action_states_.find(action);
  return it == action_states_.end() ? nullptr : &it->second;
}

bool Input::is_action_pressed(std::string_view action) const {
  return action_held(map_.action_get_events(action));
}

bool Input::is_action_just_pressed(std::string_view action) const {
  const ActionState* s = find_state(action);
  return s && s->pressed_frame == frame_;
}

bool Input::is_action_just_released(std::string_view action) const {
  const ActionState* s = find_state(action);
  return s && s->released_frame == frame_;
}

float Input::get_action_strength(std::string_view action) const {
  float best = 0.0f;
  // The strongest binding wins; strengths aren't added up.
  for (const auto& b : map_.action_get_events(action)) best = std::max(best, state_.strength(b));
  return best;
}

Vec2 Input::get_vector(std::string_view neg_x, std::string_view pos_x, std::string_view neg_y,
                       std::string_view pos_y, float deadzone) const {
  Vec2 v{get_action_strength(pos_x) - get_action_strength(neg_x),
         get_action_strength(pos_y) - get_action_strength(neg_y)};
  if (deadzone > 0.0f) {
    const float length = v.length();
    // Also guards the divisions below against a zero length and a deadzone of 1.
    if (length <= deadzone || deadzone >= 1.0f) return {};
    // Rescales so that strength grows from 0 at the deadzone's edge: with a deadzone of 0.2,
    // length 0.6 becomes 0.5.
    v *= (length - deadzone) / (1.0f - deadzone) / length;
  }
  // Two full axes give a length of about 1.41, so diagonals are cut back to 1.
  return v.limit_length(1.0f);
}

const JoypadInfo* Input::get_joypad(int device) const {
  for (const JoypadInfo& j : joypads_) {
    // Points into joypads_, so the next connection change can invalidate it.
    if (j.device == device) return &j;
  }
  return nullptr;
}

void Input::set_cursor_visible(bool visible) {
  cursor_visible_ = visible;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
