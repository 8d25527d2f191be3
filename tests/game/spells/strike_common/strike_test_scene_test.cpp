// The strike arena end to end: the four spells come out together, and all of them hit.

#include "src/spells/strike_common/strike_test_scene.h"

#include <gtest/gtest.h>

#include "engine/core/scene_registry.h"
#include "engine/render/texture_store.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class StrikeTestSceneTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
  }
};

TEST_F(StrikeTestSceneTest, AllFourSpellsComeOutTogetherAndHit) {
  auto* scene = static_cast<StrikeTestScene*>(
      tree.set_current_scene(engine::instantiate_scene(StrikeTestScene::SCENE)));
  ASSERT_NE(scene, nullptr);
  bool all_out = false;
  scene->all_out.connect([&] { all_out = true; });
  for (int frame = 0; frame < 60 * 60 && !all_out; ++frame) step();
  ASSERT_TRUE(all_out) << "in a minute the four spells are out together";
  EXPECT_TRUE(tree.is_paused());
  // Crystals fall and mines wait a while before their damage counts.
  scene->freeze_when_all_out = false;
  global().set_paused(false);
  step(60 * 10);
  const engine::Value& damage = global().log_data["spell_damage"];
  for (const char* spell : {"arc_lightning", "lightning_bolt", "crystal_rain", "proximity_mines"}) {
    EXPECT_GT(engine::value_number(damage.value(spell, engine::Value(0))), 0.0) << spell << " hit";
  }
}

}  // namespace
}  // namespace game::test
