// The numbers every projectile shares stay properties of each projectile node, next to
// the node's own.

#include "src/components/projectile/projectile.h"

#include <gtest/gtest.h>

#include "engine/render/texture_store.h"
#include "src/enemies/projectiles/ball/ball_projectile.h"
#include "src/spells/cold_bolt/cold_bolt.h"
#include "src/spells/spiral_ball/spiral_ball.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class ProjectileTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
  }

  // Sets the shared numbers and `own` (a property of the node itself) by name.
  static void check(engine::Node& node, Projectile& numbers, const char* own, const engine::Value& value) {
    SCOPED_TRACE(node.get_name());
    EXPECT_TRUE(node.set("speed", 123));
    EXPECT_TRUE(node.set("damage", 4.5));
    EXPECT_TRUE(node.set("damage_knockback", 7));
    EXPECT_FALSE(node.set("damage", "much"));
    EXPECT_EQ(numbers.speed, 123);
    EXPECT_EQ(numbers.damage, 4.5);
    EXPECT_EQ(numbers.damage_knockback, 7);
    EXPECT_EQ(node.get("damage"), engine::Value(4.5));
    EXPECT_TRUE(node.set(own, value));
    EXPECT_EQ(node.get(own), value);
  }
};

TEST_F(ProjectileTest, SharedNumbersAreSetByNameBesideTheNodesOwn) {
  ColdBolt bolt;
  check(bolt, bolt, "target_position", engine::Value(engine::Vec2{3, 4}));
  SpiralBall spiral;
  check(spiral, spiral, "area", engine::Value(50.0));
  BallProjectile ball;
  check(ball, ball, "velocity", engine::Value(engine::Vec2{1, 2}));
}

}  // namespace
}  // namespace game::test
