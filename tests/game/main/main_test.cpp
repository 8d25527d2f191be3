/*
 * Enters the game scene as the program does and checks what Main sets up, saves and stops. What
 * enter() puts into the session decides the run, and stepping frames carries it through the late
 * start and the start effect. The tests then read the player, the map, the mob system and the
 * saved data. Scene and test share the objects behind global() and persistent(), so values set
 * before enter() reach the scene and its results can be read back from them.
 */
#include "src/main/main.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_server.h"
#include "engine/core/scene_registry.h"
#include "engine/render/texture_store.h"
#include "engine/render/tile_map.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/effects/start/start_effect.h"
#include "src/maps/game_map.h"
#include "src/player/player.h"
#include "src/systems/mob/mob_system.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class MainTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
  }
  // Enters the game scene as the new game screen does, or to continue the slot.
  Main* enter(DIFFICULTIES difficulty, bool continue_slot = false) {
    // When continuing, the difficulty argument is ignored and only the flag is raised; a new run
    // stores its difficulty and clears the slot instead.
    if (continue_slot) {
      global().session.use_persistent_data = true;
    } else {
      global().session.difficulty = difficulty;
      global().reset_current_slot();
    }
    return static_cast<Main*>(
        tree.set_current_scene(engine::instantiate_scene(Main::SCENE), engine::scene_factory(Main::SCENE)));
  }
  // Dereferences without a check: call it only while the scene still has its player.
  Player& mage(Main* main) { return *main->player.get(); }
  // Empty while there is no map yet, so a too early comparison fails instead of crashing.
  std::string map_name(Main* main) { return main->map ? main->map->get_name() : ""; }
};

TEST_F(MainTest, DifficultyChoosesTheMapAndThePlayersNumbers) {
  struct Case {
    DIFFICULTIES difficulty;
    const char* map;
    double health, experience_factor, drop_factor, coin_factor;
  };
  const Case cases[] = {
      {DIFFICULTIES::EASY, "map_1", 200, 2.0, 1.3, 2.0},
      {DIFFICULTIES::NORMAL, "map_1", 100, 1.0, 1.0, 1.0},
      {DIFFICULTIES::HARD, "map_3", 50, 1.0, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.difficulty));
    // Each pass replaces the scene, so a Main from an earlier pass must not be used again.
    Main* main = enter(c.difficulty);
    // A new run builds its map one frame after entering, so the checks need at least one step.
    step(2);
    Stats& stats = *mage(main).stats;
    EXPECT_EQ(map_name(main), c.map);
    EXPECT_DOUBLE_EQ(stats.get_max_health(), c.health);
    EXPECT_DOUBLE_EQ(stats.current_health, c.health);
    EXPECT_DOUBLE_EQ(stats.value(StatKey::experience_factor), c.experience_factor);
    EXPECT_DOUBLE_EQ(stats.value(StatKey::drop_proc_chance_factor), c.drop_factor);
    EXPECT_DOUBLE_EQ(stats.value(StatKey::collect_coin_factor), c.coin_factor);
  }
}

TEST_F(MainTest, ANewRunStartsAFrameLateAndAContinuedOneAtOnce) {
  Main* main = enter(DIFFICULTIES::NORMAL);
  // Nothing has been stepped yet: the scene stands, but neither map nor first spell is there.
  EXPECT_EQ(main->map_container->get_child_count(), 0u);
  EXPECT_TRUE(mage(main).owned_spells().empty());
  step();
  ASSERT_EQ(main->map_container->get_child_count(), 1u);
  EXPECT_EQ(mage(main).owned_spells(), (std::vector<SlotPlayer::Owned>{{"light_ball", 1}}));
  // The bounds are the tile_bounds cells drawn in by one cell; the camera may look 30 beyond.
  EXPECT_EQ(global().map_bounds, engine::Rect2(16, 16, 64 * 16 - 32, 40 * 16 - 32));
  // In numbers: the left limit is 16 - 30 = -14. The bounds end at 16 + 608 = 624, so the bottom
  // limit is 624 + 30 = 654.
  EXPECT_EQ(mage(main).camera_2d->limit_left, 16 - 30);
  EXPECT_EQ(mage(main).camera_2d->limit_bottom, 40 * 16 - 16 + 30);
  EXPECT_FALSE(main->mob_system->waves_spawn_timer->is_stopped());

  // A continued run takes its difficulty from the slot, whatever the session says.
  persistent().set_data("game.difficulty", int(DIFFICULTIES::HARD));
  persistent().set_data("game.wave_index", 4);
  // Set against the slot on purpose, so that HARD below can only have come from the saved data.
  global().session.difficulty = DIFFICULTIES::EASY;
  main = enter(DIFFICULTIES::EASY, true);
  EXPECT_EQ(global().session.difficulty, DIFFICULTIES::HARD);
  // The flag is used up on entry, or the next new run would be taken for a continued one.
  EXPECT_FALSE(global().session.use_persistent_data);
  // No step since enter(): unlike a new run, a continued one has its map at once.
  EXPECT_EQ(map_name(main), "map_3");
  EXPECT_EQ(main->mob_system->wave_index, 4);
  EXPECT_EQ(main->mob_system->spawn_mode, MobSystem::SPAWN_MODES::MAP_BOUNDS);
}

TEST_F(MainTest, ThePlayerAppearsWhenTheStartEffectEnds) {
  Main* main = enter(DIFFICULTIES::NORMAL);
  int spawned = 0;
  global().player_spawned.connect([&] { ++spawned; });
  // Half a second in, the effect is still playing; the 90 frames after it bring the total to two
  // seconds, by which time it has ended.
  step(30);
  EXPECT_FALSE(mage(main).visible);
  EXPECT_EQ(mage(main).state, STATES::SPAWNING);
  step(90);
  EXPECT_EQ(spawned, 1);
  EXPECT_TRUE(mage(main).visible);
  EXPECT_EQ(mage(main).state, STATES::IDLE);
  EXPECT_FALSE(main->start_effect.get());
}

TEST_F(MainTest, TheRunIsSavedAtEveryWaveAndPartlyAtDeath) {
  Main* main = enter(DIFFICULTIES::NORMAL);
  step(2);
  mage(main).add_coins(7);
  EXPECT_EQ(global().log_data["coins"], 7);

  // No wave is played here: the index is set by hand, and the signal is what triggers the save.
  main->mob_system->wave_index = 3;
  global().mob_wave_completed.emit(3);
  EXPECT_EQ(persistent().get_data("game.wave_index"), 3);
  EXPECT_EQ(persistent().get_data("player.coins"), 7);

  // At death only the time, kills and log are written: the rest stays as at the wave.
  global().kills = 12;
  // The mage now holds 12 coins, but the slot must go on saying 7.
  mage(main).add_coins(5);
  mage(main).die();
  EXPECT_EQ(global().log_data["player_deaths"], 1);
  EXPECT_EQ(persistent().get_data("game.kills"), 12);
  EXPECT_EQ(persistent().get_data("game.log_data")["player_deaths"], 1);
  EXPECT_EQ(persistent().get_data("player.coins"), 7);

  // A separate object reads the file anew, which shows the figures reached the disk and not just
  // the memory of persistent().
  Persistent reread;
  ASSERT_TRUE(reread.load_data());
  EXPECT_EQ(reread.get_data("game.kills"), 12);
}

TEST_F(MainTest, TheMusicLoopsWhileTheMageLives) {
  engine::AudioServer audio;  // no device: the mixer runs only when asked
  Main* main = enter(DIFFICULTIES::NORMAL);
  step(2);
  engine::AudioPlayer& music = *main->music_player;
  ASSERT_TRUE(music.get_stream());
  // A length over 30 seconds shows that a whole track was decoded, not an empty stream.
  EXPECT_GT(music.get_stream()->get_length(), 30.0);
  EXPECT_TRUE(music.is_playing());
  EXPECT_TRUE(music.get_loop());
  mage(main).die();
  // Checked without a step: the music stops within die().
  EXPECT_FALSE(music.is_playing());
}

}  // namespace
}  // namespace game::test
