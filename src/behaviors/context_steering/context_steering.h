#pragma once
// Ray-based steering for a node that chases a target: every fifth frame it casts
// `num_rays` rays of `look_ahead` pixels around itself, weighs each by how well it
// points at the target (interest) and by what blocks it (danger: colliders in the
// group "enemies" weigh 5, any other 10, over the distance to the hit), and picks a
// direction; every physics tick it turns its velocity a share `steer_force` toward that
// direction at `max_speed` and moves its parent. Its child "area_2d" carries the mask
// of the rays. With `debug` on it draws the rays and their weights.

#include <memory>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/physics/area_2d.h"
#include "engine/text/font_stack.h"

namespace game {

// What the steering needs of the node it moves.
class SteeringParent {
 public:
  virtual ~SteeringParent() = default;
  // The node to reach, or null when there is none.
  virtual engine::Node2D* get_steering_target() const = 0;
};

class ContextSteering : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/behaviors/context_steering/context_steering";
  static constexpr float ENEMY_DANGER = 5.0f;
  static constexpr float OTHER_DANGER = 10.0f;

  ContextSteering();

  float max_speed = 30.0f;
  float steer_force = 0.1f;
  float look_ahead = 30.0f;
  int num_rays = 8;
  bool debug = true;
  std::vector<engine::Vec2> ray_directions;
  std::vector<float> interest;
  std::vector<float> danger;
  engine::Vec2 chosen_dir;
  engine::Vec2 velocity;
  float chosen_rotation = 0.0f;

  engine::Area2D* area_2d;

  void set_interest();
  void set_danger();
  void choose_direction();

  // Drawn whenever it is visible.
  void _draw(engine::Canvas& canvas) override;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _enter_tree() override;
  void _physics_process(double delta) override;

 private:
  engine::Node2D* parent_node() const;
  engine::Node2D* target() const;

  uint32_t ray_mask_ = 0;
  std::shared_ptr<const engine::FontStack> font_;
};

}  // namespace game
