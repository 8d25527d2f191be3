// The twelve enemy kinds as the wave spawner makes them: a record and a scene each,
// starting without a fault, and drop lists that keep coins common, consumables rare
// and chests for the mini-bosses.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "src/core/database.h"
#include "src/systems/mob/spawn_id_scene.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace game::test {
namespace {

// Each name serves twice: with "enemy_" in front it is the database key, and as it stands it is
// the key in spawn_id_scene() and the id of the body.
const char* const BASIC[] = {"skeleton", "bat", "jelly", "eye", "ghost", "thief"};
const char* const MINI_BOSSES[] = {"jelly_king", "skeleton_king", "bat_king",
                                   "eye_king",   "ghost_king",    "book"};

// The chance that a kill drops `id`: entries roll in order and the first success wins.
double drop_chance(const engine::Value& drops, const std::string& id) {
  // none_before is the chance that no earlier entry has dropped. With two entries of 0.5 the
  // second is worth 0.5 * 0.5 = 0.25. An id listed more than once has its shares added up.
  double none_before = 1.0, chance = 0.0;
  for (const engine::Value& entry : drops) {
    // A missing proc_chance counts as 0. The cap at 1 keeps none_before from going below zero,
    // which would make later entries count negatively.
    const double p = std::min(engine::value_number(entry.value("proc_chance", engine::Value(0))), 1.0);
    if (entry.value("id", "") == id) chance += none_before * p;
    none_before *= 1.0 - p;
  }
  return chance;
}

class EnemyContentTest : public EnemyFixture {};

TEST_F(EnemyContentTest, EveryKindStartsFromItsRecordAndSceneWithoutAFault) {
  std::vector<std::string> kinds(std::begin(BASIC), std::end(BASIC));
  kinds.insert(kinds.end(), std::begin(MINI_BOSSES), std::end(MINI_BOSSES));
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    const engine::Value* record = database().get("enemy_" + kind);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value("scene", ""), spawn_id_scene().at(kind).scene);
    // A new capture for each kind, alive from before the spawn to the end of the pass, so a fault
    // is reported under the kind that caused it.
    engine::ErrorCapture errors;
    TargetBase* body = spawn(spawn_id_scene().at(kind).scene, {240, 60});
    ASSERT_NE(body, nullptr);
    finish_spawning();
    // The message is evaluated only when the check fails, and then the list has at least one entry
    // for front().
    EXPECT_TRUE(errors.errors().empty()) << errors.errors().front();
    EXPECT_EQ(body->id, kind);
    EXPECT_EQ(body->get_collision_layer(), 1u << global().get_layer("enemy"));
    EXPECT_DOUBLE_EQ(body->stats->current_health, record->at("stats").value("max_health", 0.0));
    // A behaviour is written either as a bare id or as an object with an id, so both forms are
    // read here.
    for (const engine::Value& entry : record->at("behaviours")) {
      EXPECT_TRUE(body->behaviour_container->has(entry.is_string() ? entry.get<std::string>()
                                                                   : entry.value("id", "")));
    }
    // The body is cleared away before the next kind spawns at the same place.
    body->die(false);
    step();
  }
}

TEST_F(EnemyContentTest, CoinsAreCommonConsumablesRareAndChestsComeFromMiniBosses) {
  for (const char* kind : BASIC) {
    SCOPED_TRACE(kind);
    const engine::Value& drops = database().get(std::string("enemy_") + kind)->at("drops");
    EXPECT_GT(drop_chance(drops, "coin"), 0.15);
    EXPECT_GT(drop_chance(drops, "consumable"), 0.0);
    EXPECT_LT(drop_chance(drops, "consumable"), 0.06);
    EXPECT_LT(drop_chance(drops, "chest"), 0.01);
  }
  for (const char* kind : MINI_BOSSES) {
    SCOPED_TRACE(kind);
    const engine::Value& drops = database().get(std::string("enemy_") + kind)->at("drops");
    EXPECT_GE(drop_chance(drops, "chest"), 0.5);
    // The shares reach 1 only if some entry is certain to drop. For example, chest 0.5, consumable
    // 0.4 and coin 1 give 0.5 + 0.2 + 0.3.
    EXPECT_DOUBLE_EQ(
        drop_chance(drops, "chest") + drop_chance(drops, "consumable") + drop_chance(drops, "coin"), 1.0)
        << "a mini-boss always leaves something";
  }
}

}  // namespace
}  // namespace game::test
