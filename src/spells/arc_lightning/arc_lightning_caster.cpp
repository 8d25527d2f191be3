/*
 * Fires arcs at the closest enemy and keeps the chain going between them. `_fire` sends the shots
 * of a volley through `_shoot`, and each arc calls back into `bounce` when it strikes, which picks
 * the next enemy and launches another arc from the one struck. All arcs share the counter and the
 * list of touched enemies, which `_fire` clears once the volley is out and the chain has run up.
 */
#include "src/spells/arc_lightning/arc_lightning_caster.h"

#include "engine/core/scene_registry.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/arc_lightning/arc_lightning.h"

namespace game {
namespace {

const engine::SceneRegistration kArcLightningCasterScene{
    "src/spells/arc_lightning/arc_lightning_caster", [] { return std::make_unique<ArcLightningCaster>(); }};

}  // namespace

ArcLightningCaster::ArcLightningCaster() : BaseCaster("arc_lightning") {}

void ArcLightningCaster::_process(double delta) {
  process_autocast(delta);
}

int ArcLightningCaster::chain_bounces() const {
  return data ? int(data->number("bounces", 0)) : 0;
}

void ArcLightningCaster::_fire(double delta) {
  // A shot that finds no target returns false and leaves the elapsed time alone, so the next frame
  // tries again without a new wait.
  if (reached(aspd_ellapsed, attack_speed_time) && projectiles < volley_size() && _shoot()) {
    aspd_ellapsed = 0.0;
    ++projectiles;
  }
  aspd_ellapsed += delta;
  // Arcs still on their way go on after the reset, into a fresh chain.
  if (projectiles >= volley_size() && bounces >= chain_bounces()) {
    bounces = 0;
    bounced_targets.clear();
    reset_volley();
  }
}

bool ArcLightningCaster::_shoot() {
  Player* player = owner();
  engine::Node2D* aim = player ? player->get_closest_target() : nullptr;
  if (!aim) return false;
  launch(*player, *aim);
  return true;
}

void ArcLightningCaster::bounce(engine::Handle<engine::Node2D> struck) {
  // With 3 bounces this is 4: strikes 1 to 3 may each send an arc on and the fourth ends the
  // chain. A chain that breaks early also jumps to this value, or `_fire` would wait for strikes
  // that never come.
  const int over = chain_bounces() + 1;
  ++bounces;
  engine::Node2D* from = struck.get();
  Player* player = owner();
  if (bounces >= over || !from || !player) {
    bounces = over;
    return;
  }
  // `_shoot` does not record its target, so the first enemy of a chain enters the list here.
  bounced_targets.push_back(struck);
  std::vector<const engine::Node*> skip;
  skip.reserve(bounced_targets.size());
  for (const auto& each : bounced_targets) {
    if (const engine::Node2D* body = each.get()) skip.push_back(body);
  }
  engine::Node2D* next = player->get_closest_target(from->get_global_position(), skip, BOUNCE_DISTANCE);
  if (!next) {
    bounces = over;
    return;
  }
  // Recorded when aimed at, not when struck, so another arc of the volley does not pick the same
  // enemy meanwhile.
  bounced_targets.push_back(next);
  launch(*from, *next);
}

void ArcLightningCaster::launch(engine::Node2D& from, engine::Node2D& to) {
  std::unique_ptr<ArcLightning> made = instantiate_own_scene<ArcLightning>(ArcLightning::SCENE);
  ArcLightning* arc = made.get();
  // The arc's `_ready` reads these handles, so they are set before the arc is handed over.
  arc->caster = this;
  arc->target = &to;
  arc->source = &from;
  arc->damage = damage;
  arc->damage_knockback = data->number("damage_knockback", arc->damage_knockback);
  arc->position = from.get_global_position();
  global().add_entity(std::move(made));
}

}  // namespace game
