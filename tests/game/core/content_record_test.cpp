// The application of character and enemy records to bodies.

#include "src/components/stats/content_record.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "src/components/stats/stats.h"
#include "src/core/behaviour_receiver.h"
#include "src/core/global.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class FakeBehaviours : public engine::Node, public BehaviourReceiver {
 public:
  FakeBehaviours() : engine::Node("behaviour_container") {}
  void add_behaviour(const std::string& id, const engine::Value& data,
                     engine::Handle<engine::Node> target) override {
    added.push_back({id, data, target});
  }
  struct Added {
    std::string id;
    engine::Value data;
    engine::Handle<engine::Node> target;
  };
  std::vector<Added> added;
};

class FakeEnemy : public engine::Node {
 public:
  FakeEnemy() : engine::Node("enemy") {
    stats = add_child(std::make_unique<Stats>());
    behaviours = add_child(std::make_unique<FakeBehaviours>());
  }
  int level = 1;
  double experience = 0, damage_knockback = 0;
  engine::Value drops;
  uint32_t collision_layer = 0b1000, collision_mask = 0b0110;  // the scene's
  Stats* stats;
  FakeBehaviours* behaviours;

  static const engine::PropertyTable& class_properties() {
    static const engine::PropertyTable t{
        &engine::Node::class_properties(),
        {engine::field("level", &FakeEnemy::level), engine::field("experience", &FakeEnemy::experience),
         engine::field("damage_knockback", &FakeEnemy::damage_knockback),
         engine::field("drops", &FakeEnemy::drops),
         engine::field("collision_layer", &FakeEnemy::collision_layer),
         engine::field("collision_mask", &FakeEnemy::collision_mask)}};
    return t;
  }
  const engine::PropertyTable& property_table() const override { return class_properties(); }
};

class ContentRecordTest : public GameFixture {
 protected:
  FakeEnemy& make_enemy(const engine::Value& record) {
    auto* enemy = tree.get_root()->add_child(std::make_unique<FakeEnemy>());
    content_record::apply_enemy(*enemy, record);
    return *enemy;
  }
};

TEST_F(ContentRecordTest, CharacterStatsGoInAsRawValuesOrPlainFields) {
  auto* body = tree.get_root()->add_child(std::make_unique<engine::Node>("player"));
  Stats* stats = body->add_child(std::make_unique<Stats>());
  content_record::apply_character(
      *body, {{"stats", {{"max_health", 80}, {"magic_damage_per_int", 2}, {"intelligence", 3}}}});
  EXPECT_EQ(stats->get_raw_value(StatKey::max_health), 80);
  EXPECT_EQ(stats->magic_damage_per_int, 2);
  EXPECT_EQ(stats->current_health, 80);
  engine::ErrorCapture errors;
  content_record::apply_character(*body, {{"stats", {{"no_such_stat", 1}, {"strength", "lots"}}}});
  EXPECT_EQ(errors.errors().size(), 2u);
}

TEST_F(ContentRecordTest, LevelsAboveOneGrowTheEnemy) {
  struct Case {
    int level;
    double move_speed, max_health, experience;
    double want_speed, want_health, want_experience;
  };
  const engine::Value buff = {{"max_health", 0.5}, {"move_speed", 0.5}, {"experience", 0.25}};
  const Case cases[] = {
      {1, 60, 10, 4, 60, 10, 4},   // level 1 keeps the record's values
      {2, 60, 10, 4, 100, 20, 6},  // 120 is held at 100
      {2, 30, 10, 4, 60, 20, 6},
      {3, 25.5, 10, 4, 63, 25, 7},  // 63.75 is cut to a whole number
  };
  for (const Case& c : cases) {
    FakeEnemy& enemy = make_enemy({{"level", c.level},
                                   {"experience", c.experience},
                                   {"buff_per_level", buff},
                                   {"stats", {{"move_speed", c.move_speed}, {"max_health", c.max_health}}}});
    EXPECT_EQ(enemy.stats->get_raw_value(StatKey::move_speed), c.want_speed) << c.level;
    EXPECT_EQ(enemy.stats->get_raw_value(StatKey::max_health), c.want_health) << c.level;
    EXPECT_EQ(enemy.experience, c.want_experience) << c.level;
    EXPECT_EQ(enemy.stats->current_health, c.want_health) << c.level;
    EXPECT_EQ(enemy.level, c.level);
  }
}

TEST_F(ContentRecordTest, CollisionBitsFollowTheLayerNames) {
  struct Case {
    const char* what;
    engine::Value record;
    uint32_t layer, mask;
  };
  const int player = global().get_layer("player"), enemy = global().get_layer("enemy"),
            hurt = global().get_layer("player_hurt");
  const Case cases[] = {
      {"one name and a list",
       {{"collision_layer", "enemy"}, {"collision_mask", {"player", "player_hurt"}}},
       1u << enemy,
       (1u << player) | (1u << hurt)},
      {"no keys keep the scene's", engine::Value::object(), 0b1000, 0b0110},
      {"empty values clear", {{"collision_layer", nullptr}, {"collision_mask", ""}}, 0, 0},
      {"an unknown name is bit 0", {{"collision_layer", "nowhere"}}, 1, 0b0110},
  };
  for (const Case& c : cases) {
    engine::ErrorCapture quiet;
    FakeEnemy& e = make_enemy(c.record);
    EXPECT_EQ(e.collision_layer, c.layer) << c.what;
    EXPECT_EQ(e.collision_mask, c.mask) << c.what;
  }
}

TEST_F(ContentRecordTest, BehavioursAimedAtThePlayerGetThePlayerNode) {
  auto* player = tree.get_root()->add_child(std::make_unique<FakeFighter>("player"));
  global().player = player;
  const engine::Value record = {{"behaviours",
                                 {"wander",
                                  {{"id", "chase"}, {"data", {{"target", "player"}, {"speed", 2}}}},
                                  {{"id", "flee"}, {"data", {{"target", "drop"}}}}}}};
  FakeEnemy& e = make_enemy(record);
  ASSERT_EQ(e.behaviours->added.size(), 3u);
  EXPECT_EQ(e.behaviours->added[0].id, "wander");
  EXPECT_TRUE(e.behaviours->added[0].data.is_null());
  EXPECT_EQ(e.behaviours->added[1].target.get(), player);
  EXPECT_EQ(e.behaviours->added[1].data["speed"], 2);
  EXPECT_FALSE(e.behaviours->added[2].target);
  EXPECT_EQ(record["behaviours"][1]["data"]["target"], "player");
}

TEST_F(ContentRecordTest, MalformedRecordsAreLoggedAndChangeNothing) {
  auto* enemy = tree.get_root()->add_child(std::make_unique<FakeEnemy>());
  engine::ErrorCapture errors;
  content_record::apply_enemy(*enemy, engine::Value::array({1, 2}));
  content_record::apply_character(*enemy, "stats");
  content_record::apply_enemy(*enemy, {{"level", 3}, {"buff_per_level", 7}, {"stats", {{"max_health", 10}}}});
  EXPECT_EQ(errors.errors().size(), 2u);
  EXPECT_EQ(enemy->stats->get_raw_value(StatKey::max_health), 10);  // a broken buff grows nothing
}

}  // namespace
}  // namespace game::test
