/*
 * Follows drops from a kill to the reward. The fixture builds a small scene with a drop container,
 * an entity container, a player and the drop system, then stores the node references in the global
 * object. The first tests let the drop system react to the enemy_died signal, and the later ones
 * place drops directly through make_drop. Additions, flights and pickups take effect over frames,
 * so steps separate an action from its check.
 */
#include "src/components/drop/drop.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/render/texture_store.h"
#include "src/components/stats/stats.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/player/player.h"
#include "src/systems/drop/drop_system.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

// A body that only dies: the drop spawner reads its drop entries.
using DeadEnemy = FakeFighter;

class DropTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
    auto main = std::make_unique<engine::Node>("main");
    main->add_child(std::make_unique<engine::Node>("drop_container"));
    auto* entities = main->add_child(std::make_unique<engine::Node>("entity_container"));
    player = entities->add_child(std::make_unique<Player>());
    player->state = STATES::IDLE;
    player->position = {400, 300};
    drop_system = main->add_child(std::make_unique<DropSystem>());
    // The scene must be current before set_nodes_refs runs, because the tests reach the containers
    // through the references it stores.
    tree.set_current_scene(std::move(main));
    global().set_nodes_refs();
    step();
  }

  // The container owns the drop. The pointer is borrowed and dangles once the drop has been
  // collected and freed.
  Drop* make_drop(const std::string& id, engine::Vec2 at) {
    return global().drop_container->add_child(Drop::make(id, "", at));
  }
  std::vector<Drop*> drops_on_floor() const {
    std::vector<Drop*> out;
    for (const auto& child : global().drop_container->get_children()) {
      // A collected drop stays a child until it is really deleted, so drops already queued for
      // deletion are left out.
      if (auto* d = dynamic_cast<Drop*>(child.get()); d && !d->is_queued_for_deletion()) out.push_back(d);
    }
    return out;
  }

  Player* player;
  DropSystem* drop_system;
};

TEST_F(DropTest, AKillLeavesTheRolledDropWhereTheEnemyDied) {
  DeadEnemy enemy;
  enemy.position = {120, 80};
  // A chance of 1 makes the roll certain, so the test does not depend on the random seed.
  enemy.drops = engine::Value::parse(R"([{"id": "chest", "proc_chance": 1}])");
  global().enemy_died.emit(&enemy);
  EXPECT_TRUE(drops_on_floor().empty());  // it lands at the end of the frame
  step();
  ASSERT_EQ(drops_on_floor().size(), 1u);
  EXPECT_EQ(drops_on_floor()[0]->id, "chest");
  EXPECT_EQ(drops_on_floor()[0]->get_global_position(), engine::Vec2(120, 80));

  // Nothing drops once the player is gone.
  player->die();
  global().enemy_died.emit(&enemy);
  step();
  EXPECT_EQ(drops_on_floor().size(), 1u);
}

TEST_F(DropTest, OnlyDroppableConsumablesCanDrop) {
  ASSERT_FALSE(drop_system->consumables.empty());
  // A record without the droppable key counts as droppable; only an explicit false excludes it.
  for (const engine::Value* record : drop_system->consumables) {
    EXPECT_NE(record->value("droppable", true), false) << record->value("id", "");
  }
  // The loop above shows that nothing forbidden is listed; comparing the counts shows that nothing
  // allowed was left out.
  size_t listed = 0;
  for (const engine::Value* record : database().get_consumables())
    listed += record->value("droppable", true) != false;
  EXPECT_EQ(drop_system->consumables.size(), listed);
}

TEST_F(DropTest, ChestsNeverFly) {
  Drop* chest = make_drop("chest", {300, 300});
  step();
  // A chest refuses the picker, so it neither stores the player nor moves during the 30 frames.
  chest->set_picker(player, 3.0);
  step(30);
  EXPECT_FALSE(chest->picker.get());
  EXPECT_EQ(chest->get_global_position(), engine::Vec2(300, 300));
  // Within the pick area it still waits for the player to walk onto it.
  player->position = {330, 300};
  step(30);
  EXPECT_EQ(chest->get_global_position(), engine::Vec2(300, 300));
}

TEST_F(DropTest, ACoinFliesToItsPickerAtItsSpeedAndKeepsIt) {
  Drop* coin = make_drop("coin", {100, 300});
  step();
  coin->set_picker(player, 1.2);
  // The flight speed is the picker's move speed times the factor passed in, so a coin called with
  // 1.2 is faster than the player.
  const double speed = player->stats->value(StatKey::move_speed) * 1.2;
  EXPECT_DOUBLE_EQ(coin->max_speed, speed);
  step();  // the flight starts at the end of the frame of the call
  const engine::Vec2 before = coin->get_global_position();
  step();
  // Coin and player share y = 300, so the whole movement is along x: one frame covers speed / 60.
  EXPECT_NEAR(coin->get_global_position().x - before.x, speed / 60.0, 1e-3);

  // Another pick area passing over it does not take it away.
  auto* other = global().entity_container->add_child(std::make_unique<engine::Node2D>("other"));
  auto* area = other->add_child(std::make_unique<engine::Area2D>("pick_area"));
  area->set_collision_layer(1u << global().get_layer("pick_area"));
  area->add_child(engine::CollisionShape2D::circle(200.0f));
  // The second area is centred on the coin itself, so the two surely overlap, yet the first picker
  // must be kept.
  other->position = coin->get_global_position();
  step(2);
  EXPECT_EQ(coin->picker.get(), player);
}

TEST_F(DropTest, RewardsOnTouch) {
  struct Case {
    double coin_factor;
    int coins;
  };
  // Coins are paid in whole numbers: a factor of 1.5 still gives 1, and 2.0 gives 2.
  for (const Case c : {Case{1.0, 1}, Case{1.5, 1}, Case{2.0, 2}}) {
    SCOPED_TRACE(c.coin_factor);
    player->stats->set_raw_value("collect_coin_factor", c.coin_factor);
    // The raw value takes effect once the modifiers are applied again.
    player->stats->_apply_modifiers();
    // The player keeps the coins of earlier cases, so the difference is checked and not the total.
    const int before = player->coins;
    make_drop("coin", player->get_global_position());
    step(3);
    EXPECT_EQ(player->coins - before, c.coins);
    EXPECT_TRUE(drops_on_floor().empty());
  }

  int chests = 0;
  global().chest_collected.connect([&] { ++chests; });
  make_drop("chest", player->get_global_position());
  step(3);
  EXPECT_EQ(chests, 1);

  make_drop("consumable_potion_of_focus", player->get_global_position());
  step(3);
  EXPECT_TRUE(player->get_item("consumable_potion_of_focus"));

  engine::ErrorCapture errors;
  make_drop("gem", player->get_global_position());
  step(3);
  EXPECT_TRUE(errors.contains("Invalid drop id: gem"));
  // An unknown id is reported as an error, and the drop is still removed instead of lying there
  // and reporting again.
  EXPECT_TRUE(drops_on_floor().empty());
}

}  // namespace
}  // namespace game::test
