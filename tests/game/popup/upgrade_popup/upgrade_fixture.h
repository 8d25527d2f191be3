#pragma once
// A run's bones for the upgrade screen: "main" with its containers, the mage (spawned,
// with no points or coins) and the HUD, which holds the screen, plus the game's input
// bindings and the interface's navigation actions.

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "src/components/buttons/level_button.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/hud/hud.h"
#include "src/player/player.h"
#include "src/popup/upgrade_popup/upgrade_popup.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {

class UpgradeFixture : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    engine::translations().load_file(std::string(GAME_SOURCE_DIR) + "/assets/i18n/upgrade_popup.csv");
    input.attach(tree);
    input_source().attach(input);
    input.get_input_map().add_default_ui_actions();
    gui->attach_input(input);
    auto main = std::make_unique<engine::Node2D>("main");
    for (const char* name : {"floor_container", "drop_container"}) {
      main->add_child(std::make_unique<engine::Node2D>(name));
    }
    player = main->add_child(std::make_unique<engine::Node2D>("entity_container"))
                 ->add_child(std::make_unique<Player>());
    hud = main->add_child(std::make_unique<Hud>());
    tree.set_current_scene(std::move(main));
    global().set_nodes_refs();
    player->state = STATES::IDLE;
    step(2);  // the HUD and the screen have started
    screen = hud->get_node_as<UpgradePopup>("upgrade_popup");
  }

  // The screen on `tab`, its entry for `id` focused; returns that entry's offer.
  const UpgradeOffer& focus(UpgradePopup::TABS tab, const std::string& id) {
    if (!screen->is_visible_in_tree()) screen->open();
    screen->_set_active_tab(tab);
    entry(id)->grab_focus();
    return screen->get_offer();
  }
  BookButton* entry(const std::string& id) const {
    engine::Node* node = screen->get_layout().grid_container->get_node(id);
    if (auto* level = dynamic_cast<LevelButton*>(node)) return level->get_book_button();
    return dynamic_cast<BookButton*>(node);
  }
  void buy() { screen->_on_action_button_pressed(); }

  engine::Input input;
  Player* player = nullptr;
  Hud* hud = nullptr;
  UpgradePopup* screen = nullptr;
};

}  // namespace game::test
