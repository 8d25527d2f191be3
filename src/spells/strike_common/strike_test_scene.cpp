#include "src/spells/strike_common/strike_test_scene.h"

#include "engine/core/scene_registry.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"
#include "src/spells/arc_lightning/arc_lightning.h"
#include "src/spells/crystal_rain/crystal.h"
#include "src/spells/lightning_bolt/lightning_bolt.h"
#include "src/spells/proximity_mines/proximity_mine.h"

namespace game {
namespace {

const engine::SceneRegistration kStrikeTestScene{StrikeTestScene::SCENE, test_arena::with_game_objects([] {
                                                   return std::make_unique<StrikeTestScene>();
                                                 })};

// A loose crowd within reach, close enough for the arc to jump between them.
const test_arena::Target kStrikeTargets[] = {
    {"assets/sprites/enemies/skeleton.json", {190, 100}},
    {"assets/sprites/enemies/bat.json", {235, 82}},
    {"assets/sprites/enemies/jelly.json", {290, 96}},
    {"assets/sprites/enemies/eye.json", {320, 150}},
    {"assets/sprites/enemies/ghost.json", {300, 200}},
    {"assets/sprites/enemies/skeleton.json", {200, 196}},
    {"assets/sprites/enemies/bat.json", {160, 160}},
    {"assets/sprites/enemies/jelly.json", {255, 215}},
};

}  // namespace

StrikeTestScene::StrikeTestScene() : engine::Node2D("main") {
  // The same floor on every run.
  entity_container = test_arena::build(*this, 11).entity_container;
  test_arena::place_targets(*entity_container, kStrikeTargets);
  player = test_arena::add_mage(*entity_container);
}

void StrikeTestScene::_ready() {
  Global& hub = global();
  hub.set_nodes_refs();
  // Inside the ring of walls, where crystals may fall.
  hub.map_bounds = {
      {test_arena::CELL, test_arena::CELL},
      {(test_arena::WIDTH - 2) * test_arena::CELL, (test_arena::HEIGHT - 2) * test_arena::CELL}};
  player->show();
  player->state = STATES::IDLE;
  for (const char* spell : {"arc_lightning", "lightning_bolt", "crystal_rain", "proximity_mines"}) {
    player->add_spell(spell);
    player->upgrade_spell(spell, 5);
  }
  // Quicker volleys and a longer reach, as a mage some levels into a run has.
  player->stats->set_raw_value("agility", 25);
  player->stats->set_raw_value("dexterity", 20);
}

void StrikeTestScene::_process(double) {
  if (announced_ || spells_out() != 0b1111) return;
  announced_ = true;
  all_out.emit();
  if (freeze_when_all_out) global().set_paused(true);
}

int StrikeTestScene::spells_out() const {
  int out = 0;
  for (const auto& child : entity_container->get_children()) {
    const engine::Node* node = child.get();
    if (node->is_queued_for_deletion()) continue;
    if (dynamic_cast<const ArcLightning*>(node)) out |= 1;
    // The bolt's bright frames, between its first faint line and its fading.
    if (const auto* bolt = dynamic_cast<const LightningBolt*>(node);
        bolt && bolt->animated_sprite->get_frame() >= 1 && bolt->animated_sprite->get_frame() <= 3) {
      out |= 2;
    }
    if (const auto* crystal = dynamic_cast<const Crystal*>(node); crystal && !crystal->has_landed()) out |= 4;
    if (dynamic_cast<const ProximityMine*>(node)) out |= 8;
  }
  return out;
}

}  // namespace game
