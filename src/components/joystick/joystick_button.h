#pragma once
// The floating on-screen joystick of touch devices, drawn above the game: its base
// appears wherever a finger lands, the knob follows that finger up to `boundary` from
// the base's centre, and glides back to the centre once no finger drags it. When the
// screen turns or resizes it lets go: the spot under the finger has moved.
// Children: "container/node_container" (the base) and inside it the knob
// "touch_screen_button", whose position is its top-left corner.

#include "engine/core/node2d.h"
#include "engine/core/signal.h"
#include "engine/render/canvas_layer.h"

namespace engine {
struct InputEvent;
}

namespace game {

class JoystickButton : public engine::CanvasLayer {
 public:
  static constexpr const char* SCENE = "src/components/joystick_input/joystick_button";

  JoystickButton();

  // Half the knob's size: the knob sits centred on the base at -radius.
  engine::Vec2 radius{32.0f, 32.0f};
  // How far the knob's centre may move from the base's centre.
  float boundary = 64.0f;
  // The finger that drags the knob; -1 for none.
  int ongoing_drag = -1;
  // Rate per second of the free knob's return to the centre.
  float return_accel = 20.0f;
  // Knob offsets up to this length count as no input.
  float threshold = 10.0f;

  // The knob's offset from the centre scaled to length 1 beyond the threshold, else (0, 0).
  engine::Vec2 get_value() const;
  // The knob's offset from the base's centre.
  engine::Vec2 get_button_pos() const;

  // A touch or drag on the screen (the game's unhandled input).
  void _on_input(const engine::InputEvent& event);
  void release();

  engine::Node2D* get_base() const { return base_; }
  engine::Node2D* get_knob() const { return knob_; }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  engine::Node2D* base_;
  engine::Node2D* knob_;
  engine::ScopedConnection input_connection_;
  engine::ScopedConnection screen_connection_;
};

}  // namespace game
