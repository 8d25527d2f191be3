/*
 * Sets up a run without the menu. The constructor builds the arena, puts the player in its
 * container and adds the HUD; `_ready` then fills the player's purse and inventory and, through a
 * timer, presses the HUD's upgrade button. The order counts: the player and the HUD are in place
 * before `set_nodes_refs` runs, and `fill` is done before the screen opens.
 */
#include "src/popup/upgrade_popup/upgrade_test_scene.h"

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"
#include "src/components/stats/stats.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/hud/hud.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"

namespace game {

namespace {

const engine::SceneRegistration kUpgradeTestScene{UpgradeTestScene::SCENE, test_arena::with_game_objects([] {
                                                    return std::make_unique<UpgradeTestScene>();
                                                  })};

}  // namespace

UpgradeTestScene::UpgradeTestScene() : engine::Node2D("main") {
  engine::Node2D* entities = test_arena::build(*this, 3).entity_container;
  player_ = entities->add_child(std::make_unique<Player>());
  player_->position = {test_arena::WIDTH * test_arena::CELL * 0.5f,
                       test_arena::HEIGHT * test_arena::CELL * 0.5f};
  player_->show();
  hud_ = add_child(std::make_unique<Hud>());
}

void UpgradeTestScene::_ready() {
  // A Gui already in the tree is kept; one is added only where none is found.
  if (!engine::ui::Gui::find(get_tree())) add_child(std::make_unique<engine::ui::Gui>());
  global().set_nodes_refs();
  fill();
  // The HUD has started by the next frame.
  get_tree()->create_timer(0.0, true)->timeout.connect(this, [this] { hud_->_on_upgrade_button_pressed(); });
}

void UpgradeTestScene::fill() {
  Player& p = *player_;
  p.state = STATES::IDLE;
  p.upgrade_points = UPGRADE_POINTS;
  p.coins = COINS;
  p.add_spell("light_ball");
  p.upgrade_spell("light_ball", 3);
  p.add_spell("ice_ball");
  p.add_item("leather_boots");
  p.add_item("arcane_tome");
  p.upgrade_item("arcane_tome", 2);
  p.stats->set_raw_value("strength", 2.0);
  // No data for this id means no potion, and the rest of the set-up still stands.
  if (auto potion = entities().create_consumable_data("potion_of_power")) p.add_consumable(potion);
}

}  // namespace game
