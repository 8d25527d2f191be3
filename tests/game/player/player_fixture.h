#pragma once
// A game scene's bones for the player's tests: "main" with the containers the hub
// registers, a player in it (spawned, standing), and input the tests can press.

#include <memory>

#include "engine/input/input.h"
#include "engine/render/texture_store.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/player/player.h"
#include "tests/game/core/input_game_fixture.h"

namespace game::test {

class PlayerFixture : public InputGameFixture {
 protected:
  void SetUp() override {
    InputGameFixture::SetUp();
    auto* main = tree.get_root()->add_child(std::make_unique<engine::Node2D>("main"));
    main->add_child(std::make_unique<engine::Node2D>("floor_container"));
    main->add_child(std::make_unique<engine::Node2D>("drop_container"));
    entity_container = main->add_child(std::make_unique<engine::Node2D>("entity_container"));
    player = entity_container->add_child(std::make_unique<Player>());
    player->state = STATES::IDLE;
    global().set_nodes_refs();
    step();  // the stats recompute after the character record
  }

  // Sets a raw stat and recomputes at once.
  void set_stat(const char* name, double value) {
    player->stats->set_raw_value(name, value);
    player->stats->_apply_modifiers();
  }
  // Runs whole seconds of frames.
  void run(double seconds) { step(int(seconds * 60 + 0.5)); }

  engine::Node2D* entity_container = nullptr;
  Player* player = nullptr;
};

}  // namespace game::test
