#pragma once
// A coin, chest or consumable lying on the floor. When the player's pick area reaches
// it, it flies to the player (chests never fly: the player walks onto them); when it
// touches the player's body it gives its reward and goes. The collector orb sends every
// drop flying at once through `set_picker`.

#include <memory>
#include <string>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/sprite.h"
#include "src/components/drop/pickable.h"

namespace game {

class Drop : public engine::Area2D, public Pickable {
 public:
  static constexpr const char* SCENE = "src/components/drop/drop";
  static constexpr double DEFAULT_PICK_FACTOR = 1.2;
  enum class Kind { COIN, CHEST, CONSUMABLE, UNKNOWN };

  Drop();
  // A drop of `id` showing `texture`, at `position` in the drop container.
  static std::unique_ptr<Drop> make(std::string id, std::string texture, engine::Vec2 position);

  // "coin", "chest", or a consumable's id ("consumable_...").
  std::string id;
  // The picture: a sprite sheet (.json) or a single picture.
  std::string texture;
  // What it flies to, while that exists.
  engine::Handle<engine::Node> picker;
  // Pixels per second; set from the picker's move speed.
  double max_speed = 120.0;

  engine::AnimatedSprite* sprite;
  engine::Sprite* shadow;
  engine::CollisionShape2D* collision_shape;

  Kind kind() const;
  // Flies to `node` at its move speed times the factor, from the end of the frame. A
  // chest stays where it is.
  void set_picker(engine::Node* node, double move_speed_factor = DEFAULT_PICK_FACTOR) override;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _physics_process(double delta) override;

 private:
  void _on_area_entered(engine::Area2D* area);
  void _on_body_entered(engine::PhysicsBody2D* body);
  void show_picture();

  bool collected_ = false;
};

}  // namespace game
