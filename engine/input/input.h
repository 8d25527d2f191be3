#pragma once
// The input server: takes events from the platform (`handle_sdl_event`) or injected
// ones (`push_event`), keeps what is held, answers action queries through its
// `InputMap`, tracks joypads, and hands every event to the game.
//
// Frames. Events queue as they come and are handled at the start of the next frame
// (`begin_frame`, which `attach` hooks to `SceneTree::frame_started`), in arrival
// order, before any node's update. An action is "just pressed" in the frame whose
// events pressed it, from that frame's start until the next frame begins: during
// every `_process` and physics tick of that frame, and after `SceneTree::step`
// returns. Key repeats never press an action. A press and release within one
// frame make the action both just pressed and just released in it.
//
// Dispatch of each event, in three stages; a stage runs only while no listener has
// marked the event handled (`InputEvent::mark_handled`):
//   1. `input_event`: every watcher (input source tracking, "any key" screens);
//   2. `gui_input`: the interface, which marks the events a control consumes;
//   3. `unhandled_input`: the game.
// Action state follows every event, handled or not. Joypad connections update the
// joypad list and emit `joy_connection_changed` instead; window focus and screen size
// changes emit `focus_changed` and `screen_resized` (events like any other, so
// scripted play and tests inject them the same way).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input_device_state.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/input/sdl_event_translator.h"
#include "engine/math/transform2d.h"

namespace engine {

class SceneTree;

class Input {
 public:
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input made last and still alive: the one the game reads.
  static Input* current();

  // Handles queued events at the start of each of the tree's frames (until this input
  // or the tree goes; a new call replaces the old hook).
  void attach(SceneTree& tree);
  // Starts a frame: handles the events queued since the last one. Events pushed by
  // listeners meanwhile wait for the next frame.
  void begin_frame();
  uint64_t get_frame() const { return frame_; }

  // Starts SDL's joypad layer (until this input goes), so that pads connected now and
  // later arrive as connection events; false when the platform has none.
  bool open_joypads();
  // The window driver's entry: every SDL event goes here.
  void handle_sdl_event(const SDL_Event& event);
  // While set, the platform's events are dropped and only pushed ones count (a replay
  // plays the recorded input; the player's own would take it out of step).
  void set_platform_events_ignored(bool ignored) { platform_events_ignored_ = ignored; }
  bool platform_events_ignored() const { return platform_events_ignored_; }
  // Drops the events not yet handled.
  void drop_queued_events() { queue_.clear(); }
  // Queues an event exactly as if the platform had sent it.
  void push_event(const InputEvent& event);
  // The logical screen's size in pixels (touch positions come in 0..1 of it); a
  // SCREEN_RESIZE event sets it too, as soon as it is pushed.
  void set_screen_size(Vec2 size) { translator_.set_screen_size(size); }
  // Screen to world, from the current camera: fills `InputEvent::world_position`.
  void set_screen_to_world(const Transform2D& transform) { screen_to_world_ = transform; }

  // Forgets everything held (keys, buttons, axes), without events: a replayed run
  // starts from nothing held, as its recording did.
  void release_all();

  InputMap& get_input_map() { return map_; }
  const InputMap& get_input_map() const { return map_; }

  // Unknown actions read as not pressed.
  bool is_action_pressed(std::string_view action) const;
  bool is_action_just_pressed(std::string_view action) const;
  bool is_action_just_released(std::string_view action) const;
  // 0..1: 1 for a held key or button, the axis deflection for an axis past its dead
  // zone; the strongest of the action's bindings.
  float get_action_strength(std::string_view action) const;
  // (strength(pos_x) - strength(neg_x), strength(pos_y) - strength(neg_y)), so opposite
  // actions cancel. A length at most `deadzone` gives (0, 0); beyond it the length is
  // rescaled to run from 0 at the dead zone to 1, and never exceeds 1.
  Vec2 get_vector(std::string_view neg_x, std::string_view pos_x, std::string_view neg_y,
                  std::string_view pos_y, float deadzone = 0.0f) const;

  bool is_key_pressed(int keycode) const { return state_.is_key_pressed(keycode); }
  bool is_physical_key_pressed(int scancode) const { return state_.is_physical_key_pressed(scancode); }
  bool is_mouse_button_pressed(int button) const { return state_.is_mouse_button_pressed(button); }
  bool is_joy_button_pressed(int device, int button) const {
    return state_.is_joy_button_pressed(device, button);
  }
  float get_joy_axis(int device, int axis) const { return state_.get_joy_axis(device, axis); }
  Vec2 get_mouse_position() const { return state_.get_mouse_position(); }

  // Connected joypads by device id, in the order they connected.
  const std::vector<JoypadInfo>& get_connected_joypads() const { return joypads_; }
  // Null when no joypad has that id.
  const JoypadInfo* get_joypad(int device) const;

  // True on phones and tablets (Android, iOS), where touch is the main input, and
  // elsewhere from the first finger down until a key or a real mouse button is pressed
  // (a phone's browser, a touch screen laptop).
  bool is_touch_first_device() const { return touch_first_; }
  // Emits `touch_first_changed` when the mode changes.
  void set_touch_first_device(bool touch_first);

  // Shows or hides the mouse cursor (nothing to do without a video system).
  void set_cursor_visible(bool visible);
  bool is_cursor_visible() const { return cursor_visible_; }

  // A platform event dropped while they are ignored, as it comes (a replay's viewer
  // still answers the player's own keys).
  Signal<const InputEvent&> platform_event_ignored;
  // Every event as its frame takes it up, joypad connections included, before anything
  // else sees it: what a replay records.
  Signal<const InputEvent&> event_taken;
  Signal<const InputEvent&> input_event;
  Signal<const InputEvent&> gui_input;
  Signal<const InputEvent&> unhandled_input;
  // After the joypad list changed; on disconnection the joypad is already gone from it.
  Signal<const JoypadInfo&, bool> joy_connection_changed;
  // The window gained (true) or lost the focus, or the app left for the background.
  Signal<bool> focus_changed;
  // The logical screen's new size: the interface lays itself out again.
  Signal<Vec2> screen_resized;
  // The touch mode changed (see is_touch_first_device).
  Signal<bool> touch_first_changed;

 private:
  struct ActionState {
    uint64_t pressed_frame = 0;
    uint64_t released_frame = 0;
  };

  void handle(InputEvent& event);
  void follow_touch_first(const InputEvent& event);
  void handle_connection(const InputEvent& event);
  // Applies the event to what is held, noting the actions it presses or lets go.
  void update_state(const InputEvent& event);
  bool action_held(const std::vector<InputBinding>& bindings) const;
  const ActionState* find_state(std::string_view action) const;

  InputMap map_;
  InputDeviceState state_;
  SdlEventTranslator translator_;
  std::map<std::string, ActionState, std::less<>> action_states_;
  std::vector<InputEvent> queue_;
  std::vector<InputEvent> handling_;
  std::vector<std::pair<const std::string*, bool>> touched_actions_;  // reused by update_state
  std::vector<JoypadInfo> joypads_;
  Transform2D screen_to_world_;
  ScopedConnection tree_hook_;
  uint64_t frame_ = 0;
  bool touch_first_;
  bool cursor_visible_ = true;
  bool owns_joypad_subsystem_ = false;
  bool platform_events_ignored_ = false;
  Input* previous_current_;
};

}  // namespace engine
