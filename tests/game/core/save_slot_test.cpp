// The hub's save operations between a running game and the current slot.

#include <gtest/gtest.h>

#include "engine/io/atomic_file.h"
#include "src/components/stats/content_record.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/slot_player.h"
#include "src/core/wave_progress.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

// A player that keeps what it owns in lists and notes how it was restored.
class FakePlayer : public FakeFighter, public SlotPlayer {
 public:
  // The node tree owns the Stats; the pointer from add_child() is only for access and must not be
  // deleted.
  FakePlayer() : FakeFighter("player") { stats = add_child(std::make_unique<Stats>()); }
  int get_level() const override { return level; }
  void set_level(int v) override { level = v; }
  int get_coins() const override { return coins; }
  void set_coins(int v) override { coins = v; }
  int get_upgrade_points() const override { return points; }
  void set_upgrade_points(int v) override { points = v; }
  std::vector<Owned> owned_spells() const override { return spells; }
  std::vector<Owned> owned_items() const override { return items; }
  void add_spell(const std::string& id) override {
    spells.push_back({id, 1});
    calls.push_back("add_spell " + id);
  }
  // An id that is not owned changes no level, but the call is still noted.
  void upgrade_spell(const std::string& id, int to) override {
    for (Owned& s : spells) {
      if (s.id == id) s.level = to;
    }
    calls.push_back("upgrade_spell " + id + " " + std::to_string(to));
  }
  void add_item(const std::string& id) override {
    items.push_back({id, 1});
    calls.push_back("add_item " + id);
  }
  void upgrade_item(const std::string& id, int to) override {
    for (Owned& s : items) {
      if (s.id == id) s.level = to;
    }
    calls.push_back("upgrade_item " + id + " " + std::to_string(to));
  }
  // Unlike the lists, attributes go through content_record to a real Stats node, so the tests also
  // cover how they are read and applied.
  engine::Value get_attributes() const override { return content_record::attribute_values(*stats); }
  void set_stats_record(const engine::Value& record) override {
    content_record::apply_character(*this, {{"stats", record}});
  }
  void refresh_stats() override { content_record::refresh_character(*stats); }

  int level = 1, coins = 0, points = 0;
  std::vector<Owned> spells, items;
  // Spells and items share one list, so the order between them can be checked too.
  std::vector<std::string> calls;
};

// Spawns nothing; it only holds the index that a save reads and a restore sets.
class WaveCounter : public engine::Node, public WaveProgress {
 public:
  WaveCounter() : engine::Node("mob_system") {}
  int wave_index = 0;
  int get_wave_index() const override { return wave_index; }
  void set_wave_index(int index) override { wave_index = index; }
};

class SaveSlotTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    make_game_scene();
  }
  // Builds the player inside the entity container with the wave counter beside it, and gives the
  // scene to the tree, which owns the nodes. A second call in the same test puts a new scene in
  // place, so player and spawner then point to new nodes and pointers copied earlier must not be
  // used.
  void make_game_scene() {
    auto main = std::make_unique<engine::Node>("main");
    auto* entities = main->add_child(std::make_unique<engine::Node>("entity_container"));
    player = entities->add_child(std::make_unique<FakePlayer>());
    player->stats->set_raw_value("max_health", 100);
    spawner = main->add_child(std::make_unique<WaveCounter>());
    tree.set_current_scene(std::move(main));
    // Has to follow set_current_scene(), so that the hub works with the nodes of this scene and
    // not with those of the one before.
    global().set_nodes_refs();
  }
  FakePlayer* player;
  WaveCounter* spawner;
};

TEST_F(SaveSlotTest, ANewGameWritesTheSlotTemplateWithTheFirstSpell) {
  persistent().set_current_slot(2);
  global().session.difficulty = DIFFICULTIES::HARD;
  global().kills = 5;
  global().reset_current_slot();
  EXPECT_EQ(global().kills, 0);

  // A second Persistent reads the file, which shows that reset_current_slot() wrote it and did not
  // only change the memory.
  Persistent file;
  ASSERT_TRUE(file.load_data());
  const engine::Value slot = file.get_slot_data(2);
  EXPECT_EQ(slot["game"]["difficulty"], 2);
  EXPECT_EQ(slot["player"]["level"], 1);
  EXPECT_EQ(slot["player"]["spells"], engine::Value::parse(R"([{"id": "light_ball", "level": 1}])"));
  for (const char* key : {"wave_index", "log_data", "time_ellapsed", "kills"})
    EXPECT_TRUE(slot["game"][key].is_null());
  for (const char* key : {"deaths", "upgrade_points", "coins", "items"})
    EXPECT_TRUE(slot["player"][key].is_null());
  // Other unset values are present as null, but stats is left out altogether.
  EXPECT_FALSE(slot["player"].contains("stats"));
}

TEST_F(SaveSlotTest, ASavedRunComesBackWhole) {
  persistent().set_current_slot(0);
  global().session.difficulty = DIFFICULTIES::EASY;
  global().reset_current_slot();
  spawner->wave_index = 4;  // wave index 3 was cleared
  global().time_ellapsed = 321;
  global().kills = 55;
  global().log_spell_damage("light_ball", 1234);
  global().log_data["player_deaths"] = 1;
  player->level = 7;
  player->coins = 42;
  player->points = 3;
  // One spell above level 1 and one at it, since the restore treats them differently.
  player->spells = {{"light_ball", 3}, {"fire_ball", 1}};
  player->items = {{"boots", 2}, {"consumable_potion_of_speed", 1}, {"ring", 1}};
  player->stats->set_raw_value("strength", 4);
  player->stats->set_raw_value("luck", 2);
  // A modifier raising strength is not what was bought.
  player->stats->add_modifier({{"id", "belt"}, {"strength", 10}});
  // Puts the modifier into effect before the save, so that saving the raised strength instead of
  // the bought 4 would be noticed.
  player->stats->_apply_modifiers();
  global().save_persistent_data();

  // A fresh game scene and run log, restored from the file.
  global().reset_data();
  // Differs from the saved EASY, so the check below can pass only if the difficulty was restored.
  global().session.difficulty = DIFFICULTIES::NORMAL;
  make_game_scene();
  ASSERT_TRUE(persistent().load_data());
  int health = 0, exp = 0;
  std::vector<double> coins;
  // Connected right before the restore, so that only the signals it sends are counted.
  global().player_health_changed.connect([&] { ++health; });
  global().player_exp_changed.connect([&] { ++exp; });
  global().player_coins_changed.connect([&](double a) { coins.push_back(a); });
  global().set_persistent_data();

  EXPECT_EQ(spawner->wave_index, 4);
  EXPECT_EQ(global().time_ellapsed, 321);
  EXPECT_EQ(global().kills, 55);
  EXPECT_EQ(global().log_data["spell_damage"]["light_ball"], 1234);
  EXPECT_EQ(global().log_data["player_deaths"], 1);
  EXPECT_EQ(global().session.difficulty, DIFFICULTIES::EASY);
  EXPECT_EQ(player->level, 7);
  EXPECT_EQ(player->coins, 42);
  EXPECT_EQ(player->points, 3);
  // Each spell or item is first added at level 1 and then raised in one call straight to its saved
  // level, so fire_ball and ring, saved at 1, get no upgrade call. Spells come before items. The
  // potion was in the saved list but is not given back.
  EXPECT_EQ(player->calls, (std::vector<std::string>{"add_spell light_ball", "upgrade_spell light_ball 3",
                                                     "add_spell fire_ball", "add_item boots",
                                                     "upgrade_item boots 2", "add_item ring"}));
  EXPECT_EQ(player->stats->get_raw_value(StatKey::strength), 4);
  EXPECT_EQ(player->stats->get_raw_value(StatKey::luck), 2);
  EXPECT_EQ(player->stats->current_health, 100);
  EXPECT_EQ(health, 1);
  EXPECT_EQ(exp, 1);
  // Sent once and with 0, not with the 42 coins restored.
  EXPECT_EQ(coins, std::vector<double>{0});
}

TEST_F(SaveSlotTest, AFreshSlotRestoresWithTheDefaults) {
  persistent().set_current_slot(1);
  global().session.difficulty = DIFFICULTIES::NORMAL;
  global().reset_current_slot();
  // The time and coins are set away from their defaults, so the zeros below have to come from the
  // restore, which reads the null values of a fresh slot as 0.
  global().time_ellapsed = 99;
  player->coins = 8;
  global().set_persistent_data();
  EXPECT_EQ(global().time_ellapsed, 0);
  EXPECT_EQ(global().kills, 0);
  EXPECT_EQ(player->level, 1);
  EXPECT_EQ(player->coins, 0);
  EXPECT_EQ(player->points, 0);
  EXPECT_EQ(spawner->wave_index, 0);
  // The template's spell is at level 1, so adding it is enough.
  EXPECT_EQ(player->calls, std::vector<std::string>{"add_spell light_ball"});
}

TEST_F(SaveSlotTest, TheLogOfADeathKeepsTheRestOfTheSlot) {
  global().reset_current_slot();
  player->level = 5;
  global().save_persistent_data();
  player->level = 9;
  global().kills = 77;
  // Writes the kills into the game part only. The player's level 9 is not saved, so the file keeps
  // the 5 of the full save before.
  global().save_persistent_log();
  Persistent file;
  ASSERT_TRUE(file.load_data());
  EXPECT_EQ(file.get_data("game.kills"), 77);
  EXPECT_EQ(file.get_data("player.level"), 5);
}

TEST_F(SaveSlotTest, NothingIsSavedOnceThePlayerIsGone) {
  global().reset_current_slot();
  const std::string before = *engine::read_file(Persistent::file_path());
  player->queue_free();
  // queue_free() waits for the next step to free the node; after this line player points to
  // nothing usable.
  step();
  // A changed value, so that a save which did take place would alter the file.
  global().kills = 3;
  global().save_persistent_data();
  EXPECT_EQ(*engine::read_file(Persistent::file_path()), before);
}

}  // namespace
}  // namespace game::test
