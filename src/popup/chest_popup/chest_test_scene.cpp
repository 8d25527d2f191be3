/*
 * Builds an arena with a player and a HUD in the constructor; `_ready` then gives the player two
 * spells and two items and emits `chest_collected`. Each time the chest screen hides, a 0.8 s
 * timer emits the signal again, so the scene keeps itself running.
 */
#include "src/popup/chest_popup/chest_test_scene.h"

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/hud/hud.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"

namespace game {

namespace {

const engine::SceneRegistration kChestTestScene{
    ChestTestScene::SCENE, test_arena::with_game_objects([] { return std::make_unique<ChestTestScene>(); })};

}  // namespace

ChestTestScene::ChestTestScene() : engine::Node2D("main") {
  engine::Node2D* entities = test_arena::build(*this, 7).entity_container;
  player_ = entities->add_child(std::make_unique<Player>());
  player_->position = {test_arena::WIDTH * test_arena::CELL * 0.5f,
                       test_arena::HEIGHT * test_arena::CELL * 0.5f};
  test_arena::limit_camera(*player_->camera_2d);
  hud_ = add_child(std::make_unique<Hud>());
}

void ChestTestScene::_ready() {
  // A Gui already in the tree is kept; one is added here when the search finds none.
  if (!engine::ui::Gui::find(get_tree())) add_child(std::make_unique<engine::ui::Gui>());
  Global& hub = global();
  hub.set_nodes_refs();
  player_->show();
  player_->state = STATES::IDLE;
  for (const char* spell : {"light_ball", "fire_ball"}) player_->add_spell(spell);
  for (const char* item : {"magnet", "wizard_hat"}) player_->add_item(item);
  if (auto* popup = hud_->get_node_as<engine::ui::Control>("chest_popup")) {
    popup->hidden.connect(this, &ChestTestScene::_on_chest_popup_hidden);
  }
  // Comes after the connection above, so that the first closing already schedules the next chest.
  hub.chest_collected.emit();
}

void ChestTestScene::_on_chest_popup_hidden() {
  get_tree()->create_timer(NEXT_CHEST_DELAY)->timeout.connect(this, [] { global().chest_collected.emit(); });
}

}  // namespace game
