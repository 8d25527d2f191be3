/*
 * Shows a joystick under the finger and turns touches and drags into a direction. ongoing_drag
 * holds the index of the finger in charge, or -1 when there is none; _on_input sets it and release
 * clears it. The knob's position is its corner, so the offset from the base's centre comes from
 * get_button_pos. After a release _process draws the knob back, and get_value follows that offset
 * until it falls to the threshold.
 */
#include "src/components/joystick/joystick_button.h"

#include <cmath>

#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"

namespace game {
namespace {

const engine::SceneRegistration kJoystickButtonScene{JoystickButton::SCENE,
                                                     [] { return std::make_unique<JoystickButton>(); }};

// A disc of `size` pixels: `fill` inside, a `rim` of `rim_width` pixels at its edge.
engine::Image disc(int size, float rim_width, engine::Color fill, engine::Color rim) {
  engine::Image image{size, size, std::vector<uint8_t>(size_t(size * size * 4), 0)};
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Measured from the pixel's middle. For size 4, r is 2: the corner pixel lies 2.12 away and
      // stays transparent, its neighbour at 1.58 is painted.
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      if (d > r) continue;
      const engine::Color& c = d > r - rim_width ? rim : fill;
      uint8_t* p = &image.rgba[size_t((y * size + x) * 4)];
      p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255),
      p[3] = uint8_t(c.a * 255);
    }
  }
  return image;
}

// The first image stored under a name stays: later calls get that one and their own image is
// dropped.
std::shared_ptr<const engine::Texture> texture(const std::string& name, const engine::Image& image) {
  engine::TextureStore& store = engine::TextureStore::instance();
  return store.has(name) ? store.get(name) : store.add(name, image);
}

}  // namespace

JoystickButton::JoystickButton() : engine::CanvasLayer("joystick_button", 10) {
  auto* container = add_child(std::make_unique<engine::Node2D>("container"));
  base_ = container->add_child(std::make_unique<engine::Node2D>("node_container"));
  // The ring shows how far the knob reaches.
  auto* ring = base_->add_child(std::make_unique<engine::Sprite>("ring"));
  ring->texture =
      texture("joystick/ring", disc(int(boundary * 2 + radius.x), 3.0f, {1, 1, 1, 0.12f}, {1, 1, 1, 0.45f}));
  auto* knob = base_->add_child(std::make_unique<engine::Sprite>("touch_screen_button"));
  knob->centered = false;
  knob->texture = texture("joystick/knob",
                          disc(int(radius.x * 2), 2.0f, {0.9f, 0.92f, 1, 0.5f}, {0.2f, 0.18f, 0.3f, 0.7f}));
  knob_ = knob;
}

void JoystickButton::_ready() {
  // The scene puts the knob at the base's origin; its corner goes to -radius to centre it.
  knob_->position -= radius;
  base_->hide();
  if (engine::Input* input = engine::Input::current()) {
    input_connection_ = input->unhandled_input.connect(this, &JoystickButton::_on_input);
    screen_connection_ = input->screen_resized.connect(this, [this](engine::Vec2) { release(); });
  }
}

void JoystickButton::_process(double delta) {
  if (ongoing_drag != -1) return;
  // Covers a share of the remaining way each frame, so the knob slows down as it nears the centre:
  // at a share of 0.25 an offset of 40 becomes 30, then 22.5.
  knob_->position += (-radius - knob_->position) * float(return_accel * delta);
}

void JoystickButton::_on_input(const engine::InputEvent& event) {
  using engine::InputEventType;
  const bool press = event.type == InputEventType::SCREEN_TOUCH && event.pressed;
  if (event.type == InputEventType::SCREEN_DRAG || press) {
    // With no finger in charge the base jumps to this one, which makes the distance below 0 and
    // lets the finger take the knob.
    if (ongoing_drag == -1) {
      base_->set_global_position(event.position);
      base_->show();
    }
    const float knob_scale = knob_->get_global_transform().scale().x;
    const float d = base_->get_global_position().distance_to(event.position);
    // The finger in charge keeps the knob at any distance; another one must be within reach. The
    // scale turns the knob's own units into those of the event's position.
    if (d <= boundary * knob_scale || event.index == ongoing_drag) {
      knob_->set_global_position(event.position - radius * knob_scale);
      // Pulls the knob back onto the circle in the same direction: with a boundary of 50, an
      // offset of (60, 80) becomes (30, 40).
      if (get_button_pos().length() > boundary)
        knob_->position = get_button_pos().normalized() * boundary - radius;
      ongoing_drag = event.index;
    }
  } else if (event.type == InputEventType::SCREEN_TOUCH && event.index == ongoing_drag) {
    release();
  }
}

void JoystickButton::release() {
  ongoing_drag = -1;
  base_->hide();
}

engine::Vec2 JoystickButton::get_button_pos() const {
  return knob_->position + radius;
}

engine::Vec2 JoystickButton::get_value() const {
  const engine::Vec2 offset = get_button_pos();
  // How far the knob is pushed does not matter beyond the threshold: the result has length 1 or 0.
  return offset.length() > threshold ? offset.normalized() : engine::Vec2{};
}

}  // namespace game
