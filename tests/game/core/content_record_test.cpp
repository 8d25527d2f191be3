// The application of character and enemy records to bodies.

#include "src/components/stats/content_record.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/kinematic_body_2d.h"
#include "src/components/stats/stats.h"
#include "src/core/behaviour_receiver.h"
#include "src/core/enemy_record_target.h"
#include "src/core/global.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

// Stands in for the behaviour container and stores the arguments of each add_behaviour call in
// order, so a test can see which id, data and target a record produced.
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

// An enemy body reduced to what apply_enemy needs: the record_ methods hand out its parts, and the
// setters store their value unchanged in public fields. The Stats and behaviour children belong to
// the node, so the raw pointers to them are valid only as long as it is.
class FakeEnemy : public engine::KinematicBody2D, public EnemyRecordTarget {
 public:
  FakeEnemy() : engine::KinematicBody2D("enemy") {
    stats = add_child(std::make_unique<Stats>());
    behaviours = add_child(std::make_unique<FakeBehaviours>());
    // The scene's bits.
    set_collision_layer(0b1000);
    set_collision_mask(0b0110);
  }
  // These starting values matter to the tests: when a record's field is rejected or absent, the
  // body is expected to still hold them.
  int level = 1;
  double experience = 0, damage_knockback = 0;
  engine::Value drops;
  Stats* stats;
  FakeBehaviours* behaviours;

  engine::CollisionObject2D& record_body() override { return *this; }
  Stats& record_stats() override { return *stats; }
  BehaviourReceiver& record_behaviours() override { return *behaviours; }
  void set_level(int value) override { level = value; }
  double get_experience() const override { return experience; }
  void set_experience(double value) override { experience = value; }
  void set_damage_knockback(double value) override { damage_knockback = value; }
  void set_drops(const engine::Value& value) override { drops = value; }
};

class ContentRecordTest : public GameFixture {
 protected:
  // Adds a new enemy on each call and applies the record to it. The tree owns the enemy, so the
  // reference must not be used after the node is freed.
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
  // max_health is read back as a raw value under its StatKey, while magic_damage_per_int is a
  // plain member of Stats. current_health is not in the record; it is filled from the new maximum.
  EXPECT_EQ(stats->get_raw_value(StatKey::max_health), 80);
  EXPECT_EQ(stats->magic_damage_per_int, 2);
  EXPECT_EQ(stats->current_health, 80);
  engine::ErrorCapture errors;
  // The unknown name and the text given for a number are logged separately, hence two errors.
  content_record::apply_character(*body, {{"stats", {{"no_such_stat", 1}, {"strength", "lots"}}}});
  EXPECT_EQ(errors.errors().size(), 2u);
}

TEST_F(ContentRecordTest, LevelsAboveOneGrowTheEnemy) {
  struct Case {
    int level;
    double move_speed, max_health, experience;
    double want_speed, want_health, want_experience;
  };
  // From level 2 on, a value is multiplied by 1 + buff * level, with the whole level and not the
  // levels above one. At level 2, health is 10 * (1 + 0.5 * 2) = 20 and experience 4 * (1 + 0.25 *
  // 2) = 6; at level 3, they are 10 * 2.5 = 25 and 4 * 1.75 = 7.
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
    // Current health must follow the grown maximum, so a stronger enemy starts with full health.
    EXPECT_EQ(enemy.stats->current_health, c.want_health) << c.level;
    EXPECT_EQ(enemy.level, c.level);
  }
}

TEST_F(ContentRecordTest, AFieldOfTheWrongTypeIsLoggedAndKeepsTheBodysValue) {
  struct Case {
    const char* what;
    engine::Value record;
    int level;
    double experience, knockback, max_health;
  };
  const engine::Value buff = {{"max_health", 1.0}, {"experience", 1.0}};
  // Each record has a single bad field, so exactly one error is expected while the good fields
  // still apply. A rejected level leaves the body at 1, where the buff has no effect and
  // max_health stays 10. In the text worth case level 2 is valid, so health grows to 10 * (1 + 1.0
  // * 2) = 30 although experience keeps the body's 0.
  const Case cases[] = {
      {"a text level grows nothing", {{"level", "3"}, {"experience", 4}}, 1, 4, 0, 10},
      {"a level past int's range", {{"level", 1e12}, {"experience", 4}}, 1, 4, 0, 10},
      {"a text worth", {{"level", 2}, {"experience", "lots"}, {"damage_knockback", 5}}, 2, 0, 5, 30},
      {"a list for the knockback", {{"damage_knockback", {1}}, {"experience", 2}}, 1, 2, 0, 10},
      {"a null level", {{"level", nullptr}}, 1, 0, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Value record = c.record;
    record["buff_per_level"] = buff;
    record["stats"] = {{"max_health", 10}};
    // Created anew for each case and before the record is applied, so that errors from earlier
    // cases don't add to the count.
    engine::ErrorCapture errors;
    FakeEnemy& enemy = make_enemy(record);
    EXPECT_EQ(errors.errors().size(), 1u);
    EXPECT_EQ(enemy.level, c.level);
    EXPECT_EQ(enemy.experience, c.experience);
    EXPECT_EQ(enemy.damage_knockback, c.knockback);
    EXPECT_EQ(enemy.stats->get_raw_value(StatKey::max_health), c.max_health);
  }
}

TEST_F(ContentRecordTest, CollisionBitsFollowTheLayerNames) {
  struct Case {
    const char* what;
    engine::Value record;
    uint32_t layer, mask;
  };
  // Layer numbers are looked up by name and used as bit positions, so the expected values hold
  // whatever number a layer has.
  const int player = global().get_layer("player"), enemy = global().get_layer("enemy"),
            hurt = global().get_layer("player_hurt");
  // An absent key and an empty value differ: without the key the bits set in FakeEnemy's
  // constructor stay, while null or an empty string sets them to 0. A key that is absent next to a
  // present one, as in the last case, keeps its own bits too.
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
    EXPECT_EQ(e.get_collision_layer(), c.layer) << c.what;
    EXPECT_EQ(e.get_collision_mask(), c.mask) << c.what;
  }
}

TEST_F(ContentRecordTest, BehavioursAimedAtThePlayerGetThePlayerNode) {
  auto* player = tree.get_root()->add_child(std::make_unique<FakeFighter>("player"));
  // Must be set before the record is applied, because the target name "player" is resolved to this
  // node at that moment.
  global().player = player;
  // Covers the two forms of an entry, a bare id and an object with id and data, and a target name
  // other than "player".
  const engine::Value record = {{"behaviours",
                                 {"wander",
                                  {{"id", "chase"}, {"data", {{"target", "player"}, {"speed", 2}}}},
                                  {{"id", "flee"}, {"data", {{"target", "drop"}}}}}}};
  FakeEnemy& e = make_enemy(record);
  ASSERT_EQ(e.behaviours->added.size(), 3u);
  EXPECT_EQ(e.behaviours->added[0].id, "wander");
  // A bare id brings no data, so the container receives null and not an empty object.
  EXPECT_TRUE(e.behaviours->added[0].data.is_null());
  EXPECT_EQ(e.behaviours->added[1].target.get(), player);
  EXPECT_EQ(e.behaviours->added[1].data["speed"], 2);
  // Only "player" is turned into a node here; "drop" reaches the container as an empty handle.
  EXPECT_FALSE(e.behaviours->added[2].target);
  // Resolving the target must leave the caller's record as it was, so that the same record can be
  // applied to further enemies.
  EXPECT_EQ(record["behaviours"][1]["data"]["target"], "player");
}

TEST_F(ContentRecordTest, MalformedRecordsAreLoggedAndChangeNothing) {
  auto* enemy = tree.get_root()->add_child(std::make_unique<FakeEnemy>());
  engine::ErrorCapture errors;
  content_record::apply_enemy(*enemy, engine::Value::array({1, 2}));
  content_record::apply_character(*enemy, "stats");
  // Level 3 would grow the health if the buff were usable. A number in its place is no table of
  // factors, yet the stats still have to go in, so max_health ends at the plain 10.
  content_record::apply_enemy(*enemy, {{"level", 3}, {"buff_per_level", 7}, {"stats", {{"max_health", 10}}}});
  EXPECT_EQ(errors.errors().size(), 2u);
  EXPECT_EQ(enemy->stats->get_raw_value(StatKey::max_health), 10);  // a broken buff grows nothing
}

}  // namespace
}  // namespace game::test
