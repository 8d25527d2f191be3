/*
 * Plays the whole enemy test scene without a window and checks afterwards what the scene recorded
 * for each kind. The test itself only steps the tree; spawning, fighting and killing are run by
 * the scene. On the way one screenshot is taken, triggered by a signal, and it must load again as
 * a PNG.
 */
#include "src/enemies/test_scene/enemy_test_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/scene_registry.h"
#include "engine/io/png.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/texture_store.h"
#include "tests/engine/io/temp_dir.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class EnemyTestSceneTest : public GameFixture {
 protected:
  void SetUp() override {
    saved_root_ = engine::TextureStore::instance().root();
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
  }
  void TearDown() override {
    // The game objects go first, while the texture root is still theirs. The store is shared by
    // the whole process, so the old root must then be put back for other tests.
    GameFixture::TearDown();
    engine::TextureStore::instance().set_root(saved_root_);
  }
  std::filesystem::path saved_root_;
};

TEST_F(EnemyTestSceneTest, EveryKindSpawnsWalksAttacksIsFrozenPushedAndKilledByTheMagesSpell) {
  auto* scene =
      static_cast<EnemyTestScene*>(tree.set_current_scene(engine::instantiate_scene(EnemyTestScene::SCENE)));
  scene->freeze_when_all_in_view = false;

  // The moment every kind stands in view is the picture of the scene.
  std::unique_ptr<engine::HeadlessRenderer> renderer = engine::HeadlessRenderer::create();
  ASSERT_NE(renderer, nullptr);
  engine::test::TempDir dir;
  const char* wanted = std::getenv("ENEMY_TEST_SCENE_SCREENSHOT");
  const std::filesystem::path picture = wanted ? std::filesystem::path(wanted) : dir / "enemies.png";
  bool pictured = false;
  scene->all_in_view.connect([&] {
    // Drawing waits for the end of the frame, when its updates are done. The listener stays
    // connected, so pictured lets just the first frame through.
    tree.frame_ended.connect([&] {
      if (pictured) return;
      pictured = true;
      renderer->begin_frame();
      engine::CanvasRenderer().draw(tree, *renderer);
      EXPECT_TRUE(renderer->save_screenshot(picture));
    });
  });

  // The limit of 5400 frames, 90 seconds of play, ends the test with failed checks instead of a
  // hang if the scene never finishes.
  for (int frame = 0; frame < 60 * 90 && !scene->is_done(); ++frame) step();

  EXPECT_TRUE(pictured);
  EXPECT_TRUE(engine::load_png(picture).has_value());
  EXPECT_TRUE(scene->in_kill_phase());
  for (const EnemyTestScene::Progress& seen : scene->progress()) {
    SCOPED_TRACE(seen.kind);
    EXPECT_TRUE(seen.spawned);
    EXPECT_TRUE(seen.walked);
    EXPECT_TRUE(seen.attacked);
    EXPECT_TRUE(seen.frozen);
    EXPECT_TRUE(seen.knocked_back);
    EXPECT_TRUE(seen.killed);
  }
}

}  // namespace
}  // namespace game::test
