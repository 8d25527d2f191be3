#pragma once
// The game's objects, a Gui and an input, for the menu screen and its screens.

#include <string>

#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "src/core/persistent.h"
#include "src/core/services.h"
#include "src/screens/menu/menu_screen.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {

class MenuFixture : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    input.attach(tree);
  }

  // Writes a slot into the save file, as a run saved at a completed wave would.
  void save_slot(int index, const engine::Value& slot) {
    Persistent& store = persistent();
    store.data["slots"][std::to_string(index)] = slot;
    ASSERT_TRUE(store.save_data());
  }

  MenuScreen* open_menu() {
    tree.set_current_scene(engine::instantiate_scene(MenuScreen::SCENE));
    step();
    return dynamic_cast<MenuScreen*>(tree.get_current_scene());
  }

  engine::Input input;
};

}  // namespace game::test
