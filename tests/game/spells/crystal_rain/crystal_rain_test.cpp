// The crystal rain: points outside the map, the fall, the burst and walls.

#include <gtest/gtest.h>

#include "engine/physics/static_body_2d.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/effects/floor_hit/floor_hit_effect.h"
#include "src/spells/crystal_rain/crystal.h"
#include "tests/game/spells/strike_common/strike_fixture.h"

namespace game::test {
namespace {

using engine::Vec2;

// Crystals are tested both as a learned caster drops them and as single ones built by hand. A
// hand-built crystal gets its fields first and then enters entity_container, after which stepped
// frames move it. Results are read back from the scene: crystals and explosions are children of
// entity_container, while splashes are children of the floor container.
class CrystalRainTest : public StrikeFixture {
 protected:
  engine::Node& floor() { return *global().floor_container.get(); }
};

TEST_F(CrystalRainTest, APointOutsideTheMapCostsNoShot) {
  BaseCaster& caster = learn("crystal_rain", {{"cooldown", 1}, {"max_projectiles", 2}});
  // Far from the mage: every point drawn lies outside.
  global().map_bounds = {{5000, 5000}, {10, 10}};
  run(caster.cooldown + 1.0);
  EXPECT_TRUE(all_of<Crystal>(*entity_container).empty());
  // The counter staying at zero shows that a rejected point uses up none of the volley's two
  // shots.
  EXPECT_EQ(caster.projectiles, 0);
  // This box reaches 500 pixels from the mage on every side, so a point drawn within about 120
  // pixels lies inside.
  global().map_bounds = {player->position - Vec2{500, 500}, {1000, 1000}};
  step(2 + int(caster.attack_speed_time * 60));
  const std::vector<Crystal*> crystals = all_of<Crystal>(*entity_container);
  ASSERT_FALSE(crystals.empty());
  const Crystal& crystal = *crystals[0];
  EXPECT_EQ(crystal.position.x, crystal.target_position.x);
  // At 350 pixels a second a frame moves the crystal about 5.8 pixels, so 12 covers two frames.
  EXPECT_NEAR(crystal.position.y, crystal.target_position.y - 150, 12) << "a tick or two into its fall";
  EXPECT_LE(crystal.target_position.distance_to(player->position), 120.5);
}

TEST_F(CrystalRainTest, ACrystalFallsItsHeightThenBurstsAndExplodesAMomentLater) {
  BaseCaster& caster = learn("crystal_rain", {{"cooldown", 100}});
  auto made = std::make_unique<Crystal>();
  made->caster = &caster;
  made->area = 30;
  made->damage = 7;
  made->target_position = {100, 200};
  made->position = {100, 50};
  engine::Handle<Crystal> crystal = entity_container->add_child(std::move(made));
  int frames = 0;
  // The cap of 60 frames keeps a crystal that fails to land from hanging the test.
  while (!crystal->has_landed() && frames < 60) {
    step();
    ++frames;
  }
  // A fall of 150 pixels takes 0.429 s, so 25 or 26 frames pass and 27 do not.
  EXPECT_NEAR(frames / 60.0, 150.0 / 350.0, 0.02);
  EXPECT_FALSE(crystal->animated_sprite->visible);
  EXPECT_TRUE(crystal->glow->visible);
  step();
  const std::vector<FloorHitEffect*> splashes = all_of<FloorHitEffect>(floor());
  ASSERT_EQ(splashes.size(), 1u);
  EXPECT_EQ(splashes[0]->area, 30);
  EXPECT_EQ(splashes[0]->color, engine::Color::from_string("#6297c5"));
  // The count starts at one because the step that showed the splash already followed the landing.
  int until_explosion = 1;
  while (all_of<ExplosionArea>(*entity_container).empty() && until_explosion < 30) {
    step();
    ++until_explosion;
  }
  EXPECT_NEAR(until_explosion / 60.0, Crystal::EXPLOSION_DELAY, 0.02);
  const ExplosionArea& explosion = *all_of<ExplosionArea>(*entity_container)[0];
  EXPECT_EQ(explosion.damage, 7);
  EXPECT_EQ(explosion.damage_knockback, 50);
  run(0.2);
  EXPECT_FALSE(crystal.get()) << "silent, it goes when the flash is over";
}

TEST_F(CrystalRainTest, ACrystalThatTouchesAWallVanishes) {
  auto* wall = entity_container->add_child(std::make_unique<engine::StaticBody2D>("wall"));
  wall->position = {100, 120};
  wall->add_child(engine::CollisionShape2D::rectangle({40, 8}));
  auto made = std::make_unique<Crystal>();
  made->target_position = {100, 200};
  made->position = {100, 50};
  engine::Handle<Crystal> crystal = entity_container->add_child(std::move(made));
  // In 0.4 s the crystal could fall 140 of its 150 pixels, so it is the wall that removes it and
  // not a finished burst.
  run(0.4);
  EXPECT_FALSE(crystal.get());
  EXPECT_TRUE(all_of<FloorHitEffect>(floor()).empty());
}

}  // namespace
}  // namespace game::test
