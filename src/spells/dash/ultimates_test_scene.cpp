/*
 * Plays a fixed script of spells in a small arena. The constructor builds the arena, the targets
 * and the mage, _ready() gives the mage its spells and stats, and _process() then works through
 * numbered steps against a running clock. The steps use real casters and simulated key events, so
 * the spells go through their own code.
 */
#include "src/spells/dash/ultimates_test_scene.h"

#include <SDL_keycode.h>

#include "engine/input/input.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"

namespace game {
namespace {

const engine::SceneRegistration kUltimatesTestScene{
    UltimatesTestScene::SCENE,
    test_arena::with_game_objects([] { return std::make_unique<UltimatesTestScene>(); })};

const test_arena::Target kUltimatesTargets[] = {
    {"assets/sprites/enemies/skeleton.json", {170, 90}}, {"assets/sprites/enemies/bat.json", {320, 100}},
    {"assets/sprites/enemies/jelly.json", {330, 190}},   {"assets/sprites/enemies/eye.json", {150, 200}},
    {"assets/sprites/enemies/ghost.json", {250, 70}},    {"assets/sprites/enemies/skeleton.json", {260, 215}},
};

}  // namespace

// The container comes first because both the targets and the mage are placed in it.
UltimatesTestScene::UltimatesTestScene() : engine::Node2D("main") {
  entity_container = test_arena::build(*this, 11).entity_container;
  test_arena::place_targets(*entity_container, kUltimatesTargets);
  player = test_arena::add_mage(*entity_container, 0.42f);
}

void UltimatesTestScene::_ready() {
  global().set_nodes_refs();
  player->show();
  player->state = STATES::IDLE;
  for (const char* spell : {"light_ball", "spiral_ball", "shield", "absolute_chaos", "dash"})
    player->add_spell(spell);
  // Quick volleys, a wide bubble and a long dash.
  player->stats->set_raw_value("agility", 20);
  player->stats->set_raw_value("dexterity", 20);
  player->upgrade_spell("shield", 3);
  player->upgrade_spell("dash", 4);
}

// Only fills the cooldown and leaves the casting to the caster itself. An unknown spell is passed
// over.
void UltimatesTestScene::make_ready(const char* spell_id) {
  if (BaseCaster* caster = player->get_spell(spell_id)) caster->cooldown_elapsed = caster->cooldown;
}

// Sets the permission by hand and fires at once, without looking at the cooldown here.
void UltimatesTestScene::cast(const char* spell_id) {
  if (BaseCaster* caster = player->get_spell(spell_id)) {
    caster->allow_cast = true;
    caster->cast();
  }
}

void UltimatesTestScene::_process(double delta) {
  // At most one step runs per frame, and `step_` makes each run once. If a slow frame takes the
  // clock from 0.3 to 1.4, chaos, dash, key release and freeze still follow in order over the next
  // four frames, counting that one.
  time_ += delta;
  engine::Input* input = engine::Input::current();
  switch (step_) {
    case 0:
      // The casters entered the scene at the end of the first frame.
      make_ready("shield");
      ++step_;
      break;
    case 1:
      if (time_ < CHAOS_AT) return;
      cast("absolute_chaos");
      ++step_;
      break;
    case 2:
      if (time_ < DASH_AT) return;
      // A tap to the right: the dash keeps that way once the key is let go.
      if (input) input->push_event(engine::InputEvent::key(SDLK_RIGHT, true));
      cast("dash");
      ++step_;
      break;
    case 3:
      // The release waits for the next frame, so the key stays down for the rest of the frame in
      // which the dash was cast.
      if (input) input->push_event(engine::InputEvent::key(SDLK_RIGHT, false));
      ++step_;
      break;
    case 4:
      if (time_ < FREEZE_AT) return;
      if (freeze) global().set_paused(true);
      // Advances even when `freeze` is off, and the pause is set only once, so a game resumed by
      // hand is not stopped again.
      ++step_;
      break;
    default:
      break;
  }
}

}  // namespace game
