#pragma once
// A scene tree and a fresh set of the game's objects over an empty user data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/scene_tree.h"
#include "src/core/services.h"
#include "tests/engine/io/temp_dir.h"
#include "tests/game/core/fake_platform.h"

namespace game::test {

class GameFixture : public ::testing::Test {
 protected:
  // Makes the objects; tests that prepare files or locales first call it themselves.
  void start(ServicesOptions options = {}) {
    options.user_dir = user_dir.path();
    options.platform = &platform;
    if (!options.seed) options.seed = 1234;
    if (options.system_locale.empty()) options.system_locale = "en_US";
    services = std::make_unique<Services>(tree, std::move(options));
  }
  void SetUp() override { start(); }
  void TearDown() override { services.reset(); }

  // Runs `frames` frames of 1/60 s.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) tree.step(engine::SceneTree::PHYSICS_DELTA);
  }

  // Runs `fn` inside the next frame (at its start, where input is handled), then ends that frame.
  void in_frame(const std::function<void()>& fn) {
    engine::Connection c = tree.frame_started.connect(fn);
    step();
    c.disconnect();
  }

  engine::test::TempDir user_dir;
  FakePlatform platform;
  engine::SceneTree tree;
  std::unique_ptr<Services> services;
};

}  // namespace game::test
