#pragma once
// Turns SDL events into the engine's input events. Owns the SDL handles of the
// connected joypads (opened on connect, closed on disconnect) and hands out the
// game's device ids: the smallest id free, so the first pad is always device 0.
// Mapped pads speak through SDL's game-controller layer; pads without a mapping
// through their raw joystick buttons and axes.

#include <SDL_events.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class SdlEventTranslator {
 public:
  SdlEventTranslator() = default;
  ~SdlEventTranslator();
  SdlEventTranslator(const SdlEventTranslator&) = delete;
  SdlEventTranslator& operator=(const SdlEventTranslator&) = delete;

  // SDL gives fingers in 0..1 of the logical screen; this is its size in pixels.
  void set_screen_size(Vec2 size) { screen_size_ = size; }

  // Closes every pad's handle (before SDL's joypad layer is shut down).
  void close_joypads();
  // Nothing for events that input does not use (window events, audio devices, ...).
  std::optional<InputEvent> translate(const SDL_Event& event);

 private:
  static constexpr int MAX_AXES = 16;
  struct Pad {
    SDL_JoystickID instance;
    SDL_GameController* controller;  // null for pads without a mapping
    SDL_Joystick* joystick;
    JoypadInfo info;
    // SDL repeats axis values (all zeros when a pad connects); only changes count.
    float axes[MAX_AXES];
  };

  std::optional<InputEvent> connect(int device_index);
  std::optional<InputEvent> disconnect(SDL_JoystickID instance);
  // The pad behind an instance id, when it speaks through the given layer.
  Pad* find_pad(SDL_JoystickID instance, bool mapped);
  // A motion event when the axis moved.
  std::optional<InputEvent> axis_motion(Pad* pad, int axis, Sint16 raw);
  int free_device_id() const;
  int finger_index(SDL_FingerID finger, bool allocate);
  Vec2 finger_position(float x, float y) const { return {x * screen_size_.x, y * screen_size_.y}; }

  std::vector<Pad> pads_;
  std::vector<std::pair<SDL_FingerID, int>> fingers_;
  Vec2 screen_size_{1.0f, 1.0f};
  Vec2 mouse_position_;
};

}  // namespace engine
