/*
 * Checks how the spawn test scene places enemies. The fixture makes the scene current and steps
 * once, after which the starting ring is counted and measured against the map; a second circle is
 * then forced partly off the map to see where the retried places end up.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/spawn_test/spawn_test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "src/core/global.h"
#include "src/enemies/target_base/target_base.h"
#include "src/player/player.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

class SpawnTestSceneTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    auto made = std::make_unique<SpawnTestScene>();
    // Taken before the move, since the tree owns the scene afterwards.
    scene = made.get();
    tree.set_current_scene(std::move(made));
    step();
  }
  int enemies() const {
    int n = 0;
    for (const auto& child : scene->entity_container->get_children())
      n += dynamic_cast<TargetBase*>(child.get()) != nullptr;
    return n;
  }

  SpawnTestScene* scene = nullptr;
};

TEST_F(SpawnTestSceneTest, StartsWithARingOfFortyInsideTheMap) {
  EXPECT_EQ(global().player.node(), scene->player);
  EXPECT_EQ(enemies(), SpawnTestScene::START_COUNT);
  for (const auto& child : scene->entity_container->get_children()) {
    const auto* body = dynamic_cast<TargetBase*>(child.get());
    if (body) {
      EXPECT_TRUE(global().map_bounds.grow(2.0f).has_point(body->position));
    }
  }
}

TEST_F(SpawnTestSceneTest, PlacesOffTheMapAreRetriedAtGrowingDistancesAroundPlacedOnes) {
  const engine::Rect2 bounds = global().map_bounds;
  // The centre is 20 from two edges and the radius is 100, so much of the circle lies outside the
  // map.
  scene->center->position = bounds.position + engine::Vec2{20.0f, 20.0f};
  const float radius = 100.0f;
  const std::vector<engine::Vec2> placed = scene->_spawn_circle(12, {"bat"}, radius);
  ASSERT_FALSE(placed.empty());
  int retried = 0;
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(bounds.has_point(placed[i]));
    const auto at_trial_distance = [](engine::Vec2 a, engine::Vec2 b) {
      const float d = a.distance_to(b);
      // Accepts the distances 30, 50, 70 and so on: 70 gives 2 steps and passes, 60 gives 1.5 and
      // does not.
      const float steps = (d - 30.0f) / 20.0f;
      return steps > -0.01f && std::fabs(steps - std::round(steps)) < 0.01f;
    };
    if (std::fabs(placed[i].distance_to(scene->center->position) - radius) < 0.01f) continue;
    ++retried;
    bool near_placed = at_trial_distance(placed[i], scene->center->position);
    // Only places made earlier can have served as the centre of a retry, hence j < i.
    for (size_t j = 0; j < i; ++j) near_placed = near_placed || at_trial_distance(placed[i], placed[j]);
    EXPECT_TRUE(near_placed) << i;
  }
  EXPECT_GT(retried, 0);
}

}  // namespace
}  // namespace game::test

#endif
