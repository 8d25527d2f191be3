/*
 * Steers a parent node toward its target and away from what its rays hit. Entering the tree sizes
 * three parallel arrays, where index i means the same ray in ray_directions, interest and danger.
 * set_interest and set_danger fill the weights and must both run before choose_direction, which
 * reads them. Directions are stored unturned, and chosen_rotation is added when they are cast or
 * followed. Between two choices the parent keeps following the last chosen_dir.
 */
#include "src/behaviors/context_steering/context_steering.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_store.h"
#include "engine/text/font.h"

namespace game {

namespace {

// Constructing this object during static initialisation is what registers the scene; the lambda
// supplies a new node whenever one is asked for.
const engine::SceneRegistration kContextSteeringScene{ContextSteering::SCENE,
                                                      [] { return std::make_unique<ContextSteering>(); }};

const engine::Color RED{1.0f, 0.2f, 0.2f, 1.0f};
const engine::Color GREEN{0.3f, 1.0f, 0.3f, 1.0f};
const engine::Color BLUE{0.3f, 0.5f, 1.0f, 1.0f};
const engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// True when the collider is the node itself or a direct child of it; a grandchild does not count.
// Null on either side gives false.
bool is_or_owns(const engine::Node* collider, const engine::Node* node) {
  return collider && node && (collider == node || collider->get_parent() == node);
}

}  // namespace

ContextSteering::ContextSteering() : engine::Node2D("context_steering") {
  set_drawing();
  area_2d = add_child(std::make_unique<engine::Area2D>("area_2d"));
  // On no layer, the area is not found by others, while its mask still tells what the rays look
  // for.
  area_2d->set_collision_layer(0);
}

const engine::PropertyTable& ContextSteering::class_properties() {
  static const engine::PropertyTable table{&engine::Node2D::class_properties(),
                                           {engine::field("max_speed", &ContextSteering::max_speed),
                                            engine::field("steer_force", &ContextSteering::steer_force),
                                            engine::field("look_ahead", &ContextSteering::look_ahead),
                                            engine::field("num_rays", &ContextSteering::num_rays),
                                            engine::field("debug", &ContextSteering::debug)}};
  return table;
}

engine::Node2D* ContextSteering::parent_node() const {
  engine::Node* parent = get_parent();
  return parent && parent->is_node2d() ? static_cast<engine::Node2D*>(parent) : nullptr;
}

// The parent must implement SteeringParent besides being a node. The cast gives null for any other
// parent, and for none, which the caller sees as having no target.
engine::Node2D* ContextSteering::target() const {
  const auto* steered = dynamic_cast<const SteeringParent*>(get_parent());
  return steered ? steered->get_steering_target() : nullptr;
}

// num_rays and the area's mask are read here, so later changes to them take effect only when the
// node enters a tree again. The font is loaded once and kept. A negative num_rays counts as 0 and
// leaves the arrays empty.
void ContextSteering::_enter_tree() {
  const size_t count = size_t(std::max(num_rays, 0));
  ray_directions.resize(count);
  interest.assign(count, 0.0f);
  danger.assign(count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    // Spreads the rays evenly over a full turn: with 8 rays, ray 1 points at 45 degrees and ray 2
    // at 90.
    ray_directions[i] = engine::Vec2::from_angle(float(double(i) * 2.0 * std::numbers::pi / double(count)));
  }
  ray_mask_ = area_2d->get_collision_mask();
  if (!font_) {
    const auto path = engine::TextureStore::instance().root() / "assets" / "fonts" / "spleen_6x12.json";
    font_ = std::make_shared<engine::FontStack>(engine::FontStack{engine::Font::load(path.string())});
  }
}

// Without a Node2D parent or a target nothing moves, and velocity keeps its last value for when a
// target returns.
void ContextSteering::_physics_process(double delta) {
  engine::Node2D* parent = parent_node();
  if (!parent || !target()) return;
  const engine::SceneTree* tree = get_tree();
  if (tree && tree->get_frame() % 5 == 0) {
    set_interest();
    set_danger();
    choose_direction();
  }
  // chosen_dir is a sum of unturned rays, so it needs the same turn the rays had when cast.
  const engine::Vec2 desired = chosen_dir.rotated(chosen_rotation) * max_speed;
  // From rest, with max_speed 30 and steer_force 0.1, the speed is 3 after one tick and 5.7 after
  // the second. The share is per tick and does not depend on delta.
  velocity = velocity.lerp(desired, steer_force);
  parent->position += velocity * float(delta);
  chosen_rotation = velocity.angle() * float(delta) * 10.0f;
  rotation = chosen_rotation;
  // The rays turn with the node; the area does not.
  area_2d->rotation = -get_global_rotation();
}

// The offset to the target is not normalised, so interest is in pixels. With no turn and a target
// 100 pixels to the right, ray 0 gets 100, the rays at 45 degrees about 70.7, and those pointing
// backwards 0.
void ContextSteering::set_interest() {
  const engine::Node2D* parent = parent_node();
  const engine::Node2D* goal = target();
  for (size_t i = 0; i < ray_directions.size(); ++i) {
    const engine::Vec2 ray = ray_directions[i].rotated(chosen_rotation);
    if (goal && parent) {
      interest[i] = std::max(0.0f, ray.dot(goal->get_global_position() - parent->get_global_position()));
    } else {
      const engine::Vec2 x_axis =
          parent ? parent->get_global_transform().x.normalized() : engine::Vec2{1.0f, 0.0f};
      interest[i] = std::max(1.0f, ray.dot(x_axis));
    }
  }
}

void ContextSteering::set_danger() {
  engine::PhysicsWorld* world = engine::PhysicsWorld::of(get_tree());
  const engine::Node2D* goal = target();
  const engine::Vec2 from = get_global_position();
  for (size_t i = 0; i < ray_directions.size(); ++i) {
    // Cleared for each ray first, so an old hit does not linger when the ray is now free or there
    // is no physics world.
    danger[i] = 0.0f;
    if (!world) continue;
    const engine::Vec2 to = from + ray_directions[i].rotated(chosen_rotation) * look_ahead;
    const std::optional<engine::RayHit> hit =
        world->intersect_ray(from, to, ray_mask_, {area_2d}, true, true);
    const engine::CollisionObject2D* collider = hit ? hit->collider.get() : nullptr;
    // The target is what the node wants to reach, so hitting it, or a collider directly under it,
    // is no danger.
    if (!collider || is_or_owns(collider, goal)) continue;
    const bool enemy = collider->is_in_group("enemies") ||
                       (collider->get_parent() && collider->get_parent()->is_in_group("enemies"));
    // A hit where the ray starts counts as one pixel away.
    const float distance = std::max((hit->position - from).length(), 1.0f);
    // At 10 pixels an enemy weighs 0.5 and anything else 1. The distance of at least 1 caps the
    // weights at 5 and 10.
    danger[i] = (enemy ? ENEMY_DANGER : OTHER_DANGER) / distance;
  }
}

// Danger takes precedence: a blocked ray loses its interest and pushes backwards instead. A ray
// pointing right with danger 0.5 adds (-0.5, 0) to the sum.
void ContextSteering::choose_direction() {
  engine::Vec2 sum;
  for (size_t i = 0; i < ray_directions.size(); ++i) {
    if (danger[i] > 0.0f) {
      sum += ray_directions[i] * -danger[i];
    } else if (interest[i] > 0.0f) {
      sum += ray_directions[i] * interest[i];
    }
  }
  chosen_dir = sum.normalized();
}

// Uses the same precedence as choose_direction: red for blocked, green for wanted, white for
// neither. The rays are drawn unturned because the node's own rotation already carries
// chosen_rotation.
void ContextSteering::_draw(engine::Canvas& canvas) {
  if (!debug) return;
  char text[16];
  for (size_t i = 0; i < ray_directions.size(); ++i) {
    const engine::Vec2 end = ray_directions[i] * look_ahead;
    const bool blocked = danger[i] > 0.0f;
    const bool wanted = !blocked && interest[i] > 0.0f;
    canvas.draw_line({}, end, blocked ? RED : wanted ? GREEN : WHITE);
    if ((blocked || wanted) && font_ && !font_->empty()) {
      std::snprintf(text, sizeof(text), "%.1f", double(blocked ? danger[i] : interest[i]));
      engine::TextLayoutOptions options;
      options.color = blocked ? RED : GREEN;
      canvas.draw_text(*font_, text, end, options);
    }
  }
  canvas.draw_line({}, chosen_dir * look_ahead, BLUE);
}

}  // namespace game
