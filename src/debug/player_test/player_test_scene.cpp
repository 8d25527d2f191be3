/*
 * Builds a small arena with a mage and fixed targets, then drives the mage by pushing key events
 * into the engine's input. Each frame advances a clock that picks the current leg of the walk,
 * then looks through the scene's nodes for the five kinds of projectile. The first frame that
 * finds all five emits the signal once and may pause the game. The constructor makes the nodes
 * that _ready then equips with spells and stats.
 */
#include "src/debug/player_test/player_test_scene.h"

#include <SDL_keycode.h>

#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"
#include "src/spells/cold_bolt/cold_bolt.h"
#include "src/spells/fire_ball/fire_ball.h"
#include "src/spells/ice_ball/ice_ball.h"
#include "src/spells/light_ball/light_ball.h"
#include "src/spells/spiral_ball/spiral_ball.h"

namespace game {
namespace {

const engine::SceneRegistration kPlayerTestScene{PlayerTestScene::SCENE, test_arena::with_game_objects([] {
                                                   return std::make_unique<PlayerTestScene>();
                                                 })};

const test_arena::Target kTargets[] = {
    {"assets/sprites/enemies/skeleton.json", {150, 92}}, {"assets/sprites/enemies/bat.json", {330, 84}},
    {"assets/sprites/enemies/jelly.json", {350, 196}},   {"assets/sprites/enemies/eye.json", {136, 196}},
    {"assets/sprites/enemies/ghost.json", {244, 64}},    {"assets/sprites/enemies/skeleton.json", {250, 222}},
    {"assets/sprites/enemies/bat.json", {84, 142}},      {"assets/sprites/enemies/jelly.json", {398, 138}},
};

// The mage's walk: a key held for a while, then the next, round a square.
struct Leg {
  int key;
  double seconds;
};
// Right 0.9 + 0.9 cancels left 1.8, and up 0.5 + 0.5 cancels down 1.0, so at a steady, unblocked
// speed a round of 5.6 seconds ends where it began.
const Leg kWalk[] = {{SDLK_RIGHT, 0.9}, {SDLK_UP, 0.5},    {SDLK_LEFT, 1.8},
                     {SDLK_DOWN, 1.0},  {SDLK_RIGHT, 0.9}, {SDLK_UP, 0.5}};
constexpr double WALK_START = 0.5;

double walk_period() {
  double total = 0.0;
  for (const Leg& leg : kWalk) total += leg.seconds;
  return total;
}

}  // namespace

PlayerTestScene::PlayerTestScene() : engine::Node2D("main") {
  // The same floor on every run.
  entity_container = test_arena::build(*this, 7).entity_container;
  test_arena::place_targets(*entity_container, kTargets);
  player = test_arena::add_mage(*entity_container);
}

void PlayerTestScene::_ready() {
  Global& hub = global();
  hub.set_nodes_refs();
  player->show();
  player->state = STATES::IDLE;
  for (const char* spell : {"light_ball", "fire_ball", "ice_ball", "cold_bolt", "spiral_ball"}) {
    player->add_spell(spell);
  }
  // A mage some levels into a run: points in agility and dexterity (quicker volleys,
  // shorter cooldowns, a longer reach) and spell levels that show more of what the
  // spells do: bounces, a wider ring, an icy splash, volleys of bolts.
  player->stats->set_raw_value("agility", 25);
  player->stats->set_raw_value("dexterity", 20);
  player->upgrade_spell("light_ball", 4);
  player->upgrade_spell("fire_ball", 2);
  player->upgrade_spell("ice_ball", 3);
  player->upgrade_spell("cold_bolt", 4);
}

void PlayerTestScene::_process(double delta) {
  time_ += delta;
  walk(time_);
  // One bit for each of the five spells; once announced, the node scan is skipped.
  if (announced_ || spells_in_flight() != 0b11111) return;
  announced_ = true;
  // Emitted before the pause, so listeners are called while the game still runs.
  all_in_flight.emit();
  if (freeze_when_all_in_flight) global().set_paused(true);
}

void PlayerTestScene::walk(double time) {
  engine::Input* input = engine::Input::current();
  if (!input || time < WALK_START) return;
  // The remainder stays below the sum of the legs, which ends the loop inside the table. At time
  // 3.0 it is 2.5; less 0.9 and 0.5 leaves 1.1, within the 1.8 of leg 2.
  double into = std::fmod(time - WALK_START, walk_period());
  int leg = 0;
  while (into >= kWalk[leg].seconds) into -= kWalk[leg++].seconds;
  if (leg == walk_leg_) return;
  // The old key is released before the next is pressed, or both would count as held. At -1 no key
  // is down yet.
  if (walk_leg_ >= 0) input->push_event(engine::InputEvent::key(kWalk[walk_leg_].key, false));
  input->push_event(engine::InputEvent::key(kWalk[leg].key, true));
  walk_leg_ = leg;
}

int PlayerTestScene::spells_in_flight() const {
  int flying = 0;
  const auto mark = [&flying](const engine::Node* node) {
    // A node waiting for deletion is still a child but no longer counts as flying.
    if (node->is_queued_for_deletion()) return;
    if (dynamic_cast<const LightBall*>(node)) flying |= 1;
    if (dynamic_cast<const FireBall*>(node)) flying |= 2;
    if (dynamic_cast<const IceBall*>(node)) flying |= 4;
    if (dynamic_cast<const ColdBolt*>(node)) flying |= 8;
    if (dynamic_cast<const SpiralBall*>(node)) flying |= 16;
  };
  // Direct children of the container and of the player are checked, not deeper nodes.
  for (const auto& child : entity_container->get_children()) mark(child.get());
  if (player->is_inside_tree()) {
    for (const auto& child : player->get_children()) mark(child.get());
  }
  return flying;
}

}  // namespace game
