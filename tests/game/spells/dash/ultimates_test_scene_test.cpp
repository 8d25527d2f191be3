// The ultimates' arena end to end: when it freezes, the bubble stands, the frenzy runs
// and the dash has left its ghosts behind the mage.

#include "src/spells/dash/ultimates_test_scene.h"

#include <gtest/gtest.h>

#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "engine/render/texture_store.h"
#include "src/components/stats/stats.h"
#include "src/core/input_source.h"
#include "src/player/player.h"
#include "src/spells/absolute_chaos/chaos_aura.h"
#include "src/spells/dash/ghost_effect.h"
#include "src/spells/shield/barrier.h"
#include "tests/game/core/input_game_fixture.h"

namespace game::test {
namespace {

// The arena scene is instantiated through the registry and stepped until it pauses its own tree,
// and the frozen picture is then inspected. The barrier and the aura are looked for under the
// mage, the ghosts directly under the scene.
class UltimatesTestSceneTest : public InputGameFixture {
 protected:
  // Looks at direct children and counts those of type T or derived from it.
  template <class T>
  static int count(const engine::Node& parent) {
    int n = 0;
    for (const auto& child : parent.get_children()) n += dynamic_cast<const T*>(child.get()) != nullptr;
    return n;
  }
};

TEST_F(UltimatesTestSceneTest, ItFreezesWithAllThreeShowing) {
  auto* scene = static_cast<UltimatesTestScene*>(
      tree.set_current_scene(engine::instantiate_scene(UltimatesTestScene::SCENE)));
  ASSERT_NE(scene, nullptr);
  // This is a copy, so it still holds the starting place after the mage has dashed away.
  const engine::Vec2 start = scene->player->position;
  // The loop ends at the pause or after 120 frames, and the assertion after it tells the two
  // apart.
  for (int frame = 0; frame < 120 && !tree.is_paused(); ++frame) step();
  ASSERT_TRUE(tree.is_paused());
  Player& mage = *scene->player;
  EXPECT_EQ(count<Barrier>(mage), 1);
  EXPECT_EQ(count<ChaosAura>(mage), 1);
  EXPECT_TRUE(mage.stats->get_modifier("absolute_chaos"));
  EXPECT_TRUE(mage.dashing);
  EXPECT_GE(count<GhostEffect>(*scene), 3);
  EXPECT_GT(mage.position.x, start.x + 40) << "it dashed off to the right";
}

}  // namespace
}  // namespace game::test
