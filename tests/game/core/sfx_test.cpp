/*
 * Checks how many instances of a sound SFX starts, drops or restarts, and which sound a game event
 * leads to. Most requests wait for the next frame, so tests call step() before they count;
 * interface sounds start at once. The fixture supplies short made-up streams and recognises a
 * running effect by its stream pointer among the children of SFX. Audio time advances with the
 * scene tree, through frame_ended. Two tests look at the shipped sound files instead.
 */
#include "src/core/sfx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/core/value_json.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class SfxTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The mixer follows the frame clock (no sound card), as in headless runs.
    tree.frame_ended.connect([this] { audio.update(engine::SceneTree::PHYSICS_DELTA); });
    // Sounds of 0.5 s: 30 frames at pitch 1.
    for (const char* id : {"hit", "coin", "explosion_short", "powerup", "healing", "button_focus",
                           "button_pressed", "ultimate_on"}) {
      // MIX_RATE floats last half a second, not a whole one, because two of them go to each sample
      // frame.
      streams[id] = std::make_shared<engine::AudioStream>(std::vector<float>(engine::MIX_RATE, 0.1f));
      sfx().set_sound(id, streams[id]);
    }
  }
  // Effects queued for deletion can still be children, so they are left out. The cast relies on
  // SFX having only SoundEffect children. The id must already be in streams, since operator[]
  // would add an empty pointer for an unknown one.
  std::vector<const SoundEffect*> playing(const std::string& id) {
    std::vector<const SoundEffect*> out;
    for (const auto& child : sfx().get_children()) {
      auto* effect = static_cast<const SoundEffect*>(child.get());
      if (effect->get_stream() == streams[id] && !effect->is_queued_for_deletion()) out.push_back(effect);
    }
    return out;
  }
  engine::AudioServer audio;
  std::map<std::string, std::shared_ptr<const engine::AudioStream>> streams;
};

TEST_F(SfxTest, ABurstOfHitsStartsThreeAndDropsTheRest) {
  for (int i = 0; i < 10; ++i) sfx().add_hit();
  EXPECT_TRUE(playing("hit").empty());  // served in the next per-frame update
  step();
  EXPECT_EQ(playing("hit").size(), 3u);
  for (int i = 0; i < 10; ++i) sfx().add_hit();
  step();
  EXPECT_EQ(playing("hit").size(), 3u);  // dropped, not delayed
  // 60 frames are twice the length of the sound, and enough even at a pitch of 0.7, where it lasts
  // about 43.
  step(60);                              // the three have ended
  EXPECT_TRUE(playing("hit").empty());
  sfx().add_hit();
  step();
  EXPECT_EQ(playing("hit").size(), 1u);
}

// Requests past a full burst are dropped as they come; one allowed more instances
// still finds its place.
TEST_F(SfxTest, ARequestWithAHigherLimitPlaysAfterABurstOfLowerOnes) {
  // The first request starts one hit and the other three are over their limit of 1. The request
  // with limit 3 still finds room, which makes two.
  for (int i = 0; i < 4; ++i) sfx().add_to_queue({.id = "hit", .size = 1});
  sfx().add_to_queue({.id = "hit", .size = 3});
  step();
  EXPECT_EQ(playing("hit").size(), 2u);
}

TEST_F(SfxTest, KindsAreLimitedEachOnTheirOwn) {
  // Five of each kind against a limit of three must give nine sounds; a count shared between the
  // kinds would give fewer.
  for (int i = 0; i < 5; ++i) {
    sfx().add_hit();
    sfx().add_coin();
    sfx().add_explosion_short();
  }
  step();
  EXPECT_EQ(playing("hit").size(), 3u);
  EXPECT_EQ(playing("coin").size(), 3u);
  EXPECT_EQ(playing("explosion_short").size(), 3u);
}

TEST_F(SfxTest, CastsPlayTheirSpellsOwnQuietSoundTwoAtMost) {
  for (const char* id : {"cast_light_ball", "cast_fire_ball"}) {
    streams[id] = std::make_shared<engine::AudioStream>(std::vector<float>(engine::MIX_RATE, 0.1f));
    sfx().set_sound(id, streams[id]);
  }
  // Six requests for one spell come down to two, the other spell has a limit of its own, and a
  // spell without a sound must not disturb either.
  for (int i = 0; i < 6; ++i) sfx().add_cast("light_ball");
  sfx().add_cast("fire_ball");
  sfx().add_cast("no_such_spell");
  step();
  ASSERT_EQ(playing("cast_light_ball").size(), 2u);
  ASSERT_EQ(playing("cast_fire_ball").size(), 1u);
  // -6 dB is about half the amplitude, so a cast plays at less than half of full level.
  EXPECT_LT(playing("cast_light_ball")[0]->get_volume_db(), -6.0f);
  EXPECT_EQ(playing("hit").size(), 0u);
}

TEST_F(SfxTest, EveryAutocastSpellShipsACastSoundOfItsOwn) {
  int spells = 0;
  const std::filesystem::path root(GAME_SOURCE_DIR);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src" / "spells")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // The last argument asks parse not to throw; a file that cannot be parsed is then no object
    // and is passed over.
    const engine::Value record = engine::Value::parse(in, nullptr, false);
    if (!record.is_object() || record.value("type", "") != "AUTOCAST") continue;
    // "spell_light_ball" becomes "light_ball", looked up as casts/light_ball.wav. The id must be
    // at least as long as the prefix, since substr throws past the end.
    const std::string id = record.value("id", "").substr(std::string("spell_").size());
    const std::filesystem::path sound = root / "assets" / "sounds" / "casts" / (id + ".wav");
    ASSERT_TRUE(std::filesystem::exists(sound)) << id;
    ASSERT_NE(engine::AudioStream::load(sound.string()), nullptr) << id;
    ++spells;
  }
  // Without a least number, a type renamed in the records would let the loop check nothing and
  // still pass.
  EXPECT_GE(spells, 3);
}

TEST_F(SfxTest, ASecondPowerupRestartsTheOneThatPlays) {
  sfx().add_powerup();
  // 20 frames are about 0.33 s: past the 0.2 checked below, but short of the end at 0.5.
  step(20);
  ASSERT_EQ(playing("powerup").size(), 1u);
  const double before = playing("powerup")[0]->get_playback_position();
  EXPECT_GT(before, 0.2);
  // This potion uses the powerup sound too. The position must fall from about 0.33 s to about one
  // frame, which tells a restart from a dropped request, while the count of one rules out a second
  // instance.
  sfx().add_consumable("consumable_potion_of_speed");
  step();
  ASSERT_EQ(playing("powerup").size(), 1u);
  EXPECT_LT(playing("powerup")[0]->get_playback_position(), 0.05);
  step(40);
  EXPECT_TRUE(playing("powerup").empty());
  sfx().add_powerup();  // once it has ended, a new one starts
  step();
  EXPECT_EQ(playing("powerup").size(), 1u);
}

TEST_F(SfxTest, ConsumablesChooseTheirSound) {
  struct Case {
    const char* id;
    size_t healing, powerup;
  };
  const Case cases[] = {
      {"consumable_potion_of_healing", 1, 0},
      {"consumable_potion_of_wisdom", 0, 1},
      {"consumable_bomb", 0, 0},
  };
  for (const Case& c : cases) {
    sfx().add_consumable(c.id);
    step();
    EXPECT_EQ(playing("healing").size(), c.healing) << c.id;
    EXPECT_EQ(playing("powerup").size(), c.powerup) << c.id;
    // Lets the sounds of this case end, so that the next case counts from nothing.
    step(60);
  }
}

// The second request comes while the first still waits, the third while it plays; both are
// dropped.
TEST_F(SfxTest, OnceDropsRequestsWhileItPlays) {
  sfx().add_to_queue({.id = "coin", .once = true});
  sfx().add_to_queue({.id = "coin", .once = true});
  step();
  sfx().add_to_queue({.id = "coin", .once = true});
  step();
  EXPECT_EQ(playing("coin").size(), 1u);
  sfx().add_to_queue({.id = "no_such_sound"});
  step();
  EXPECT_EQ(sfx().playing_count(), 1u);
}

TEST_F(SfxTest, InterfaceSoundsPlayAtOnceWithoutLimit) {
  for (int i = 0; i < 6; ++i) sfx().add_button_focus();
  sfx().add_button_pressed();
  sfx().add_ultimate_on();
  // Counted without a step(), since these sounds do not wait for the frame. Six is also past the
  // three that hits are held to.
  EXPECT_EQ(playing("button_focus").size(), 6u);
  EXPECT_EQ(playing("button_pressed").size(), 1u);
  EXPECT_EQ(playing("ultimate_on").size(), 1u);
}

TEST_F(SfxTest, PitchIsDrawnOnlyForRandomPitchSounds) {
  for (int i = 0; i < 20; ++i) sfx().add_button_focus();
  sfx().add_button_pressed();
  sfx().add_coin();
  step();
  for (const SoundEffect* s : playing("button_focus")) {
    EXPECT_GE(s->get_pitch_scale(), 0.7f);
    // The upper bound is exclusive, so a drawn pitch is never the 1.0 of the sounds that keep
    // theirs fixed.
    EXPECT_LT(s->get_pitch_scale(), 1.0f);
  }
  EXPECT_EQ(playing("button_pressed")[0]->get_pitch_scale(), 1.0f);
  EXPECT_EQ(playing("coin")[0]->get_pitch_scale(), 1.0f);
}

TEST_F(SfxTest, SoundsKeepPlayingWhileThePauseScreenIsOpen) {
  tree.set_paused(true);
  sfx().add_consumable("consumable_potion_of_healing");
  step();
  EXPECT_EQ(playing("healing").size(), 1u);
  // 40 frames outlast the 30 of the sound, so it not only starts but also runs out and is removed
  // under the pause.
  step(40);
  EXPECT_TRUE(playing("healing").empty());
}

TEST(SfxAssets, EveryNamedSoundShips) {
  engine::ErrorCapture errors;
  engine::SceneTree tree;
  auto* sfx = tree.get_root()->add_child(
      std::make_unique<SFX>(std::filesystem::path(GAME_SOURCE_DIR) / "assets/sounds"));
  sfx->add_button_focus();
  sfx->add_button_pressed();
  sfx->add_ultimate_on();
  EXPECT_EQ(sfx->playing_count(), 3u);
  sfx->add_hit();
  sfx->add_coin();
  sfx->add_explosion_short();
  sfx->add_powerup();
  sfx->add_consumable("consumable_potion_of_healing");
  tree.step(engine::SceneTree::PHYSICS_DELTA);
  // The five queued sounds join the three that started at once. All eight differ, so no limit on
  // instances comes into play.
  EXPECT_EQ(sfx->playing_count(), 8u);
  EXPECT_TRUE(errors.errors().empty());
}

}  // namespace
}  // namespace game::test
