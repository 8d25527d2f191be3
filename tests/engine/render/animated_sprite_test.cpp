/*
 * Plays small generated animations and checks the frame shown, the signals sent and the playing
 * state. Frames are assigned before an animation is named, and time passes only through tree steps
 * of 1/60 s, so each expected frame follows from a step count. The last test uses a sprite outside
 * a tree, as it only asks for frame counts.
 */
#include "engine/render/animated_sprite.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {
namespace {

// Builds a "run" of `count` frames from one strip of 8x8 cells, and a one-frame "idle" beside it.
// Each cell takes 8 * 8 * 4 = 256 bytes of RGBA, hence the buffer size. The regions share
// ownership of the texture, so it outlives this function.
std::shared_ptr<SpriteFrames> frames_of(int count, double fps, bool loop) {
  auto texture =
      std::make_shared<Texture>(Image{count * 8, 8, std::vector<uint8_t>(size_t(count) * 256, 255)});
  std::vector<TextureRegion> regions;
  for (int i = 0; i < count; ++i) regions.push_back({texture, {float(i * 8), 0, 8, 8}});
  auto frames = std::make_shared<SpriteFrames>();
  frames->add_animation("run", std::move(regions), fps, loop);
  frames->add_animation("idle", {{texture, {0, 0, 8, 8}}}, 1, true);
  return frames;
}

struct Heard {
  int finished = 0;
  int looped = 0;
};

TEST(AnimatedSprite, FramesAdvanceAtTheirSpeedAndAOneShotEndsOnce) {
  struct Case {
    const char* name;
    bool loop;
    double speed_scale;
    int frames_stepped;  // of 1/60 s
    int frame, finished, looped;
    bool playing;
  };
  // Four frames at 10 fps: each shows for 6 frames of the tree.
  const Case cases[] = {
      {"first frame holds", false, 1, 5, 0, 0, 0, true},
      {"second frame", false, 1, 6, 1, 0, 0, true},
      {"last frame, not yet over", false, 1, 23, 3, 0, 0, true},
      {"over at 0.4 s", false, 1, 24, 3, 1, 0, false},
      {"over once, stays on the last frame", false, 1, 60, 3, 1, 0, false},
      {"double speed", false, 2, 12, 3, 1, 0, false},
      {"a loop wraps", true, 1, 24, 0, 0, 1, true},
      {"a loop goes on", true, 1, 50, 0, 0, 2, true},
  };
  // Steps turn into frames as steps / 60 * 10 * speed_scale. A loop of 4 frames lasts 24 steps, so
  // 50 steps make two wraps and end 2 steps into frame 0. Counts of 6, 12 and 24 lie right on a
  // change, so rounding in the summed deltas must not delay it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree tree;
    auto* sprite = tree.get_root()->add_child(std::make_unique<AnimatedSprite>("sprite"));
    sprite->frames = frames_of(4, 10, c.loop);
    sprite->speed_scale = c.speed_scale;
    Heard run;
    sprite->animation_finished.connect([&] { ++run.finished; });
    sprite->animation_looped.connect([&] { ++run.looped; });
    sprite->play("run");
    for (int i = 0; i < c.frames_stepped; ++i) tree.step(1.0 / 60);
    EXPECT_EQ(sprite->get_frame(), c.frame);
    EXPECT_EQ(run.finished, c.finished);
    EXPECT_EQ(run.looped, c.looped);
    EXPECT_EQ(sprite->is_playing(), c.playing);
  }
}

TEST(AnimatedSprite, PlayRestartsAFinishedOneShotAndRejectsUnknownNames) {
  SceneTree tree;
  auto* sprite = tree.get_root()->add_child(std::make_unique<AnimatedSprite>("sprite"));
  sprite->frames = frames_of(2, 10, false);
  sprite->play("run");
  // Two frames at 10 fps last 0.2 s, which is 12 steps.
  for (int i = 0; i < 12; ++i) tree.step(1.0 / 60);
  ASSERT_FALSE(sprite->is_playing());
  // Without a name it plays the current animation again, from its first frame.
  sprite->play();
  EXPECT_EQ(sprite->get_frame(), 0);
  EXPECT_TRUE(sprite->is_playing());

  ErrorCapture errors;
  sprite->play("fly");
  EXPECT_TRUE(errors.contains("Unknown animation: fly"));
  // An unknown name is logged and leaves the current animation as it was.
  EXPECT_EQ(sprite->get_animation(), "run");

  // Paused trees hold the animation.
  tree.set_paused(true);
  // Enough steps to finish the run if the pause did not hold it.
  for (int i = 0; i < 12; ++i) tree.step(1.0 / 60);
  EXPECT_EQ(sprite->get_frame(), 0);
}

TEST(AnimatedSprite, FollowsNewFramesAndNewAnimations) {
  AnimatedSprite sprite;
  auto frames = frames_of(4, 10, true);
  sprite.frames = frames;
  sprite.set_animation("run");
  EXPECT_EQ(sprite.get_frame_count(), 4);
  sprite.frames = frames_of(6, 10, true);
  EXPECT_EQ(sprite.get_frame_count(), 6);
  // Adding an animation may move the others in memory.
  sprite.frames = frames;
  // Twenty additions make a move in memory likely, so an address kept from before would fail here.
  for (int i = 0; i < 20; ++i) frames->add_animation("extra" + std::to_string(i), {}, 1, true);
  EXPECT_EQ(sprite.get_frame_count(), 4);
  sprite.frames = nullptr;
  EXPECT_EQ(sprite.get_frame_count(), 0);
}

}  // namespace
}  // namespace engine
