// The arena scene end to end: the mage walks, all five spells fire, fly and hit.
// With PLAYER_SCENE_SCREENSHOT set to a path, the frame with all five in flight is
// saved there as a PNG.

#include "src/debug/player_test/player_test_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/texture_store.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/player/player.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/core/input_game_fixture.h"

namespace game::test {
namespace {

class PlayerTestSceneTest : public InputGameFixture {};

TEST_F(PlayerTestSceneTest, TheMageWalksAndAllFiveSpellsHit) {
  auto* scene = static_cast<PlayerTestScene*>(
      tree.set_current_scene(engine::instantiate_scene(PlayerTestScene::SCENE)));
  ASSERT_NE(scene, nullptr);
  bool all_flying = false;
  scene->all_in_flight.connect([&] { all_flying = true; });
  const engine::Vec2 start = scene->player->position;
  float walked = 0.0f;
  for (int frame = 0; frame < 60 * 60 && !all_flying; ++frame) {
    step();
    walked = std::max(walked, scene->player->position.distance_to(start));
  }
  ASSERT_TRUE(all_flying) << "in a minute the five spells fly together";
  EXPECT_TRUE(tree.is_paused()) << "and the scene holds that moment";
  EXPECT_GT(walked, 40.0f);
  const engine::Value& damage = global().log_data["spell_damage"];
  for (const char* spell : {"light_ball", "fire_ball", "ice_ball", "cold_bolt", "spiral_ball"}) {
    EXPECT_GT(engine::value_number(damage.value(spell, engine::Value(0))), 0.0) << spell << " hit";
  }

  if (const char* path = std::getenv("PLAYER_SCENE_SCREENSHOT")) {
    std::unique_ptr<engine::HeadlessRenderer> renderer = draw_scene(tree);
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->save_screenshot(path));
  }
}

}  // namespace
}  // namespace game::test
