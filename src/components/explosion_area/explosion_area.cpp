#include "src/components/explosion_area/explosion_area.h"

#include "engine/core/scene_registry.h"
#include "engine/physics/layer_names.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"

namespace game {

namespace {
const engine::SceneRegistration kExplosionAreaScene{"src/components/explosion_hitbox/explosion_hitbox",
                                                    [] { return std::make_unique<ExplosionArea>(); }};
}  // namespace

ExplosionArea::ExplosionArea()
    : engine::Area2D("explosion_hitbox"), shape_(add_child(engine::CollisionShape2D::circle(5.0f))) {
  // Seen by nothing; every area it sees is an enemy hurt box.
  set_collision_layer(0);
  set_collision_mask(engine::LayerNames::mask("enemy_hurt"));
  area_entered.connect(this, &ExplosionArea::_on_area_entered);
}

void ExplosionArea::_ready() {
  shape_->set_circle(float(area * 0.5));
}

void ExplosionArea::_physics_process(double /*delta*/) {
  if (frames_free <= 0) queue_free();
  frames_free -= 1;
}

void ExplosionArea::_on_area_entered(engine::Area2D* other) {
  auto* hurt_box = dynamic_cast<HurtBox*>(other);
  if (!hurt_box) return;
  // The blast stands still while it lives: its place is found once for the hundreds of
  // bodies it may hit.
  if (!spent_) origin_ = get_global_position();
  HitRecord hit = magic_hit(damage, damage_knockback, origin_, caster, modifiers);
  hit.direction = direction;
  hurt_box->hitted(hit);
  // Every hurt box reported in this step is hit before the area goes.
  if (!spent_) {
    spent_ = true;
    call_deferred([this] { queue_free(); });
  }
}

engine::Handle<ExplosionArea> add_explosion_area(const ExplosionSource& source) {
  std::unique_ptr<ExplosionArea> made =
      instantiate_own_scene<ExplosionArea>("src/components/explosion_hitbox/explosion_hitbox");
  ExplosionArea* explosion = made.get();
  if (!explosion) return {};
  explosion->area = source.area;
  explosion->damage = source.damage;
  explosion->caster = source.caster;
  if (source.damage_knockback) explosion->damage_knockback = *source.damage_knockback;
  explosion->modifiers = source.modifiers;
  explosion->direction = source.direction;
  explosion->set_global_position(source.global_position);
  return global().add_entity(std::move(made)).as<ExplosionArea>();
}

}  // namespace game
