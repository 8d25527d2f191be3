#include "src/components/target_area/target_area.h"

#include <algorithm>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/screen.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game {

namespace {
const engine::SceneRegistration kTargetAreaScene{TargetArea::SCENE,
                                                 [] { return std::make_unique<TargetArea>(); }};

// The body that owns a hurt box, when it is an enemy.
engine::Node* enemy_of(const engine::Area2D* hurt_box) {
  engine::Node* owner = hurt_box ? hurt_box->get_parent() : nullptr;
  return owner && owner->is_in_group("enemies") ? owner : nullptr;
}
}  // namespace

TargetArea::TargetArea() : engine::Area2D("target_area") {
  set_collision_layer(0);
  set_collision_mask(1u << global().get_layer("enemy_hurt"));
  set_monitorable(false);
  collision_shape_2d = add_child(engine::CollisionShape2D::rectangle({1.0f, 1.0f}));
  area_entered.connect(this, &TargetArea::_on_area_entered);
  area_exited.connect(this, &TargetArea::_on_area_exited);
}

engine::Vec2 TargetArea::view_size() const {
  if (const engine::SceneTree* tree = get_tree()) {
    if (const engine::Camera2D* camera = engine::Camera2D::get_current(*tree))
      return camera->get_view_rect().size;
  }
  const engine::ScreenSize screen = engine::current_screen_size();
  return {float(screen.width), float(screen.height)};
}

void TargetArea::resize(engine::Vec2 size) {
  half_size = size * 0.5f;
  collision_shape_2d->set_rectangle(half_size - engine::Vec2{INSET, INSET});
  set_limits();
}

void TargetArea::set_limits() {
  const engine::Rect2& bounds = global().map_bounds;
  limit_left = bounds.position.x + half_size.x - MARGIN;
  limit_right = bounds.end().x - half_size.x + MARGIN;
  limit_top = bounds.position.y + half_size.y - MARGIN;
  limit_bottom = bounds.end().y - half_size.y + MARGIN;
}

void TargetArea::_ready() {
  follow = get_parent();
  resize(view_size());
}

void TargetArea::_process(double /*delta*/) {
  // A window or zoom change gives a new view size.
  if (const engine::Vec2 size = view_size(); size * 0.5f != half_size) resize(size);
  // The game scene computes the map bounds after its player (and this area) started.
  set_limits();
  const engine::Node* leader = follow.get();
  if (!leader || !leader->is_node2d()) return;
  engine::Vec2 at = static_cast<const engine::Node2D*>(leader)->get_global_position();
  // Without a map there is nothing to stay inside.
  if (global().map_bounds.size != engine::Vec2{}) {
    // A view wider than the map is centred on it, as the camera's is.
    const auto hold = [](float v, float low, float high) {
      return low > high ? (low + high) * 0.5f : std::clamp(v, low, high);
    };
    at.x = hold(at.x, limit_left, limit_right);
    at.y = hold(at.y, limit_top, limit_bottom);
  }
  set_global_position(at);
}

void TargetArea::_on_area_entered(engine::Area2D* area) {
  if (engine::Node* enemy = enemy_of(area)) enemy->add_to_group("targets");
}

void TargetArea::_on_area_exited(engine::Area2D* area) {
  if (engine::Node* enemy = enemy_of(area)) enemy->remove_from_group("targets");
}

}  // namespace game
