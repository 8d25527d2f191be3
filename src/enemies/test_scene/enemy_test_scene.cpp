/*
 * Stages the enemy kinds around one mage and records which stages of a fight each has been
 * through. The constructor builds the arena, the mage and the bodies; `_ready` gives the mage its
 * large health and connects the hit and death signals. Each frame `_process` polls the bodies
 * through `watch`, while the signals mark attacks and kills. Once the attack phase is over,
 * `start_kill_phase` gives the mage its spell, and the scene ends when `is_done` holds. `kPlaced`,
 * `progress_` and `bodies_` share one index per kind, so their order must agree.
 */
#include "src/enemies/test_scene/enemy_test_scene.h"

#include <cassert>

#include "engine/core/scene_registry.h"
#include "src/components/drop/drop.h"
#include "src/components/stats/stats.h"
#include "src/components/target_area/target_area.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/behaviours/behaviour.h"
#include "src/enemies/behaviours/container/behaviour_container.h"
#include "src/enemies/behaviours/handlers/knockback.h"
#include "src/enemies/target_base/target_base.h"
#include "src/enemies/thief/thief.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"
#include "src/systems/drop/drop_system.h"

namespace game {
namespace {

const engine::SceneRegistration kEnemyTestScene{
    EnemyTestScene::SCENE, test_arena::with_game_objects([] { return std::make_unique<EnemyTestScene>(); })};

struct Placed {
  const char* kind;
  const char* scene;
  engine::Vec2 position;
};
// Slow kinds start closer, so that all of them reach the mage in the attack phase.
const std::array<Placed, EnemyTestScene::KIND_COUNT> kPlaced = {{
    {"skeleton_king", "src/enemies/mini_bosses/skeleton_king/skeleton_king", {168, 80}},
    {"jelly_king", "src/enemies/mini_bosses/jelly_king/jelly_king", {240, 62}},
    {"ghost_king", "src/enemies/mini_bosses/ghost_king/ghost_king", {352, 66}},
    {"bat", "src/enemies/bat/bat", {48, 104}},
    {"bat_king", "src/enemies/mini_bosses/bat_king/bat_king", {64, 176}},
    {"ghost", "src/enemies/ghost/ghost", {128, 140}},
    {"thief", "src/enemies/thief/thief", {360, 140}},
    {"book", "src/enemies/mini_bosses/book/book", {432, 104}},
    {"eye_king", "src/enemies/mini_bosses/eye_king/eye_king", {420, 184}},
    {"jelly", "src/enemies/jelly/jelly", {156, 226}},
    {"eye", "src/enemies/eye/eye", {240, 240}},
    {"skeleton", "src/enemies/skeleton/skeleton", {324, 226}},
}};
// Coins for the thief to steal.
const engine::Vec2 kCoins[] = {{404, 124}, {412, 152}};
const engine::Vec2 kMageAt{240, 140};
// What is left of an enemy that has been frozen and pushed: any spell hit kills it.
constexpr double SLIVER = 0.5;

}  // namespace

EnemyTestScene::EnemyTestScene() : engine::Node2D("main") {
  global().calculate_bounds({0, 0, float(test_arena::WIDTH), float(test_arena::HEIGHT)},
                            {test_arena::CELL, test_arena::CELL}, {1, 1});
  // The same floor on every run.
  const test_arena::Containers containers = test_arena::build(*this, 11);
  drop_container = containers.drop_container;
  entity_container = containers.entity_container;
  player = entity_container->add_child(std::make_unique<Player>());
  player->position = kMageAt;
  // Enemies the mage's view holds are what its spells aim at.
  player->add_child(std::make_unique<TargetArea>());
  test_arena::limit_camera(*player->camera_2d);
  for (size_t i = 0; i < KIND_COUNT; ++i) {
    progress_[i].kind = kPlaced[i].kind;
    std::unique_ptr<engine::Node> made = engine::instantiate_scene(kPlaced[i].scene);
    // A plain pointer to the object `made` owns. It stays usable after the move below, since
    // moving a unique_ptr hands over the same object.
    auto* body = dynamic_cast<TargetBase*>(made.get());
    assert(body && "every placed kind is an ordinary enemy");
    body->position = kPlaced[i].position;
    bodies_[i] = body;
    entity_container->add_child(std::move(made));
  }
}

void EnemyTestScene::_ready() {
  Global& hub = global();
  hub.set_nodes_refs();
  player->show();
  player->state = STATES::IDLE;
  // The mage outlasts every attack of the script.
  player->stats->set_raw_value("max_health", 100000);
  player->stats->set_current_health(100000);
  player->stats->hitted_signal.connect(this, &EnemyTestScene::_on_player_hitted);
  hub.enemy_died.connect(this, &EnemyTestScene::_on_enemy_died);
  for (engine::Vec2 at : kCoins) {
    hub.add_drop(Drop::make("coin", DropSystem::COIN_TEXTURE, at));
  }
}

// Finds a placed body by identity and returns its index, or -1 for anything else. The test of
// `node` matters because an empty handle also yields null, and a null argument would otherwise
// match it.
int EnemyTestScene::kind_of(const engine::Node* node) const {
  for (size_t i = 0; i < KIND_COUNT; ++i) {
    if (node && bodies_[i].get() == node) return int(i);
  }
  return -1;
}

void EnemyTestScene::_on_player_hitted(const HitRecord& hit) {
  const engine::Object* owner = hit.owner.get();
  // Contact hits come from the body, balls from its ranged behaviour.
  const auto* behaviour = dynamic_cast<const Behaviour*>(owner);
  // Both branches lead to the body's node: a behaviour through its host, anything else by being
  // the node itself. A hit without an owner gives null here, since casting null yields null, and
  // `kind_of` then answers -1.
  const engine::Node* body = behaviour ? behaviour->host.get() : dynamic_cast<const engine::Node*>(owner);
  if (const int i = kind_of(body); i >= 0) progress_[size_t(i)].attacked = true;
}

void EnemyTestScene::_on_enemy_died(engine::Node* body) {
  // The only place that sets `killed`, so a body that ends without the `enemy_died` signal never
  // counts as killed.
  if (const int i = kind_of(body); i >= 0) progress_[size_t(i)].killed = true;
}

// Latches what the body is doing in this frame. Walking, freezing and being pushed all pass, so
// each flag is or-ed with its old value and stays true once seen.
void EnemyTestScene::watch(size_t index) {
  TargetBase* body = bodies_[index].get();
  Progress& seen = progress_[index];
  // A body that is dead or gone keeps the flags it had; its `killed` flag comes from the signal
  // instead.
  if (!body || body->state == STATES::DEAD) return;
  seen.spawned = seen.spawned || body->state != STATES::SPAWNING;
  seen.walked = seen.walked || body->state == STATES::WALK;
  // The thief does no contact damage, so holding a stolen drop counts as its attack.
  if (const auto* thief = dynamic_cast<const Thief*>(body))
    seen.attacked = seen.attacked || !thief->collected_drops.empty();
  seen.frozen = seen.frozen || body->behaviour_container->has("debuff_frozen");
  const auto* push = body->behaviour_container->get_as<KnockbackBehaviour>("knockback");
  seen.knocked_back = seen.knocked_back || (push && push->knockback_force > 0.0);
  // Waits for both flags, so that the health is not cut before the freeze and the push have been
  // seen. The comparison with SLIVER keeps the health from being written again on every later
  // frame.
  if (kill_phase_ && seen.frozen && seen.knocked_back && body->stats->current_health > SLIVER) {
    body->stats->set_current_health(SLIVER);
  }
}

void EnemyTestScene::start_kill_phase() {
  kill_phase_ = true;
  // Weak magic: the ice ball freezes and pushes without killing. Its reach covers the
  // arena, so the thief is found wherever it wanders.
  player->stats->set_raw_value("magic_damage", 2);
  player->stats->set_raw_value("attack_range", 300);
  player->add_spell("ice_ball");
  player->upgrade_spell("ice_ball", 5);
}

void EnemyTestScene::_process(double delta) {
  time_ += delta;
  // The mage stands its ground: pushed into a corner, its balls would hit the walls.
  player->position = kMageAt;
  player->knockback_force = 0.0;
  // Both start true and are and-ed over the kinds, so a single kind that lags behind holds them
  // false.
  bool all_spawned = true, all_attacked = true;
  for (size_t i = 0; i < KIND_COUNT; ++i) {
    watch(i);
    all_spawned = all_spawned && progress_[i].spawned;
    all_attacked = all_attacked && progress_[i].attacked;
  }
  // The flag is set before the signal goes out, so the announcement happens once. Listeners run
  // before the pause, and one of them can still clear `freeze_when_all_in_view` to keep the game
  // running.
  if (!announced_view_ && all_spawned) {
    announced_view_ = true;
    all_in_view.emit();
    if (freeze_when_all_in_view) global().set_paused(true);
  }
  // The time limit does not replace spawning: while one kind is still missing, the attack phase
  // goes on even past the limit. The clock runs from the scene's first processed frame, so the
  // spawn glow uses up part of it. A kind that has not attacked by then can still earn its flag in
  // the kill phase, since recording goes on.
  if (!kill_phase_ && all_spawned && (all_attacked || time_ > ATTACK_PHASE_LIMIT)) start_kill_phase();
  if (!announced_done_ && is_done()) {
    announced_done_ = true;
    all_done.emit();
  }
}

bool EnemyTestScene::is_done() const {
  for (const Progress& seen : progress_) {
    if (!seen.done()) return false;
  }
  return true;
}

}  // namespace game
