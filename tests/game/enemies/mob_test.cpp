/*
 * Checks how a Mob group places, moves and ends its members. The formation tests call the static
 * placement functions directly and need no scene. The fixture tests add a Mob with its data record
 * to the entities node, step the tree, and read the spawned bodies back through the "enemies"
 * group, which the Mob itself does not join.
 */
#include "src/enemies/mob/mob.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "src/enemies/behaviours/container/behaviour_container.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace game::test {
namespace {

// Rings lie 20 apart and fill from the centre outward, so only the outermost may be short: 10
// members are 1 + 6 with 3 left over, and 40 are 1 + 6 + 12 with 21 left for the fourth ring.
TEST(MobFormation, CircleRingsHoldOneThenSixThenTwiceAsMany) {
  struct Case {
    int size;
    std::vector<int> per_radius;  // members at radius 0, 20, 40, ...
  };
  const Case cases[] = {{0, {}},         {1, {1}},         {2, {1, 1}},         {7, {1, 6}},
                        {10, {1, 6, 3}}, {19, {1, 6, 12}}, {40, {1, 6, 12, 21}}};
  engine::Random random(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::vector<int> counts;
    for (const engine::Vec2& offset : Mob::circle_offsets(c.size, random)) {
      // Rounding picks the nearest ring; the check below then fails for a member that lies between
      // two rings.
      const int ring = int(std::lround(offset.length() / 20.0f));
      EXPECT_NEAR(offset.length(), ring * 20.0f, 1e-3);
      // A ring that got no member stays in the list as 0, so a gap shows up in the comparison.
      if (int(counts.size()) <= ring) counts.resize(size_t(ring) + 1);
      ++counts[size_t(ring)];
    }
    EXPECT_EQ(counts, c.per_radius);
  }
}

TEST(MobFormation, LinesFillTheSideOfTheMapAndCrossIt) {
  const engine::Rect2 bounds{16, 16, 300, 400};
  struct Case {
    Mob::SPAWN_TYPES type;
    size_t count;
    engine::Vec2 first_start, first_destination, last_start;
  };
  const Case cases[] = {
      {Mob::SPAWN_TYPES::COLUMN_LEFT, 20, {28, 28}, {304, 28}, {28, 408}},
      {Mob::SPAWN_TYPES::COLUMN_RIGHT, 20, {304, 28}, {28, 28}, {304, 408}},
      {Mob::SPAWN_TYPES::ROW_TOP, 15, {28, 28}, {28, 404}, {308, 28}},
      {Mob::SPAWN_TYPES::ROW_BOTTOM, 15, {28, 404}, {28, 28}, {308, 404}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    const std::vector<Mob::LineMember> members = Mob::line_members(c.type, bounds);
    ASSERT_EQ(members.size(), c.count);
    EXPECT_EQ(members.front().start, c.first_start);
    EXPECT_EQ(members.front().destination, c.first_destination);
    EXPECT_EQ(members.back().start, c.last_start);
  }
}

TEST(MobFormation, FormationNamesMatchInAnyCase) {
  EXPECT_EQ(Mob::spawn_type_from_name("Column_Left"), Mob::SPAWN_TYPES::COLUMN_LEFT);
  EXPECT_EQ(Mob::spawn_type_from_name("row_bottom"), Mob::SPAWN_TYPES::ROW_BOTTOM);
  EXPECT_EQ(Mob::spawn_type_from_name("CIRCLE"), Mob::SPAWN_TYPES::CIRCLE);
  EXPECT_EQ(Mob::spawn_type_from_name("zigzag"), std::nullopt);
}

class MobTest : public EnemyFixture {
 protected:
  // The record and position are set before the group enters the tree. The returned pointer is
  // borrowed from the entities node and dangles once the group frees itself.
  Mob* add_group(engine::Value data, engine::Vec2 at = {240, 135}) {
    auto group = std::make_unique<Mob>();
    group->data = std::move(data);
    group->position = at;
    return entities->add_child(std::move(group));
  }
  // Collected anew on each call, because dead members drop out. Tests index the result, so they
  // rely on the order in which the members were spawned.
  std::vector<TargetBase*> members() const {
    std::vector<TargetBase*> out;
    for (engine::Node* n : tree.get_nodes_in_group("enemies")) {
      if (auto* body = dynamic_cast<TargetBase*>(n)) out.push_back(body);
    }
    return out;
  }
};

TEST_F(MobTest, FaultyEntriesAreLoggedAndMakeNothing) {
  struct Case {
    engine::Value data;
    const char* error;
  };
  const Case cases[] = {
      {{{"id", "mob"}, {"spawn_id", "bat"}, {"spawn_type", "zigzag"}}, "Invalid mob spawn type: zigzag"},
      {{{"id", "mob"}, {"spawn_id", "bat"}}, "Invalid mob spawn type: undefined"},
      {{{"id", "mob"}, {"spawn_id", "dragon"}, {"spawn_type", "circle"}}, "Invalid mob spawn id: dragon"},
      {{{"id", "mob"}, {"spawn_type", "circle"}}, "Invalid mob spawn id: undefined"},
  };
  for (const Case& c : cases) {
    // One capture per case, so a message from an earlier case cannot satisfy a later one.
    engine::ErrorCapture errors;
    add_group(c.data);
    // Two steps are enough for a valid record to spawn its members, as the tests below show, so an
    // empty list here means that nothing was made.
    step(2);
    EXPECT_TRUE(errors.contains(c.error)) << c.error;
    EXPECT_TRUE(members().empty());
  }
}

TEST_F(MobTest, ACircleMovesAsOneBodyTowardThePlayer) {
  Mob* group = add_group({{"id", "mob"},
                          {"size", 1},
                          {"level", 1},
                          {"spawn_id", "bat"},
                          {"spawn_type", "Circle"},
                          {"spawn_size", 10}},
                         {100, 135});
  step(2);
  ASSERT_EQ(members().size(), 10u);
  EXPECT_FALSE(group->is_in_group("enemies"));
  EXPECT_FALSE(group->is_in_group("targets"));
  EXPECT_EQ(group->state, STATES::SPAWNING);
  for (TargetBase* member : members()) {
    EXPECT_EQ(member->id, "bat");
    EXPECT_EQ(member->get_collision_layer(), 0u);
    EXPECT_EQ(member->get_collision_mask(), 0u);
    EXPECT_EQ(member->behaviour_container->process_queue(),
              (std::vector<std::string>{"shadow_chase_target", "melee_attack"}));
  }
  const engine::Vec2 centre_before = group->position;
  const engine::Vec2 first_before = members()[0]->position;
  finish_spawning(60);
  EXPECT_EQ(group->state, STATES::IDLE);
  // The group has moved toward the player, and its first member with it.
  const engine::Vec2 moved = group->position - centre_before;
  EXPECT_GT(moved.x, 10.0f);
  EXPECT_NEAR((members()[0]->position - first_before).x, moved.x, 3.0f);
  // The member changed place while its own direction stayed zero: the group carries it.
  EXPECT_EQ(members()[0]->direction, engine::Vec2{});
}

TEST_F(MobTest, LineMembersVanishAtTheFarSideWithoutReward) {
  // With 40 of height a column has room for two members, at y = 12 and 12 + 20 = 32; the next
  // would be at 52, below the map.
  global().map_bounds = {0, 0, 120, 40};
  int deaths = 0;
  global().enemy_died.connect([&](engine::Node*) { ++deaths; });
  // Held from the start: the group may free itself before it is looked at again.
  const engine::Handle<Mob> handle =
      add_group({{"id", "mob"}, {"size", 1}, {"spawn_id", "bat"}, {"spawn_type", "column_left"}});
  step(2);
  ASSERT_EQ(members().size(), 2u);
  EXPECT_EQ(members()[1]->position, engine::Vec2(12, 32));
  // One is killed on the way: that one counts.
  members()[0]->die();
  // Four seconds at 60 steps each let the survivor cross the map. It vanishes without the signal,
  // so the count stays at the one that was killed.
  step(60 * 4);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(members().empty());
  step(60 * 3);
  EXPECT_FALSE(handle.get());
}

}  // namespace
}  // namespace game::test
