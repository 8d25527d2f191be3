// The level-up panel and text and the mage's slow-motion death.

#include <gtest/gtest.h>

#include "src/effects/level_up/level_up_effect.h"
#include "src/effects/level_up_text/level_up_text.h"
#include "src/effects/player_dead/player_dead_effect.h"
#include "tests/game/player/player_fixture.h"

namespace game::test {
namespace {

using engine::Vec2;

class PlayerEffectsTest : public PlayerFixture {};

TEST_F(PlayerEffectsTest, TheLevelUpPanelOpensFadesAndGoes) {
  auto* effect = player->add_child(std::make_unique<LevelUpEffect>());
  const Vec2 own = effect->get_position();
  // The effect frees itself, so the end of the test asks the handle and not the raw pointer.
  engine::Handle<LevelUpEffect> handle = effect;
  step();
  EXPECT_LT(effect->get_position().y, own.y - 100) << "it falls in from above";
  run(LevelUpEffect::PHASE);
  EXPECT_NEAR(effect->scale.x, 0.7f, 0.02f);
  EXPECT_NEAR(effect->get_position().y, own.y, 1.0f);
  EXPECT_NEAR(effect->modulate.a, 1.0f, 0.05f) << "the fade starts from full";
  // Stops just short of the end of the second phase; the next 0.1 s carries it past.
  run(LevelUpEffect::PHASE - 0.05);
  EXPECT_TRUE(handle.get());
  run(0.1);
  EXPECT_FALSE(handle.get());
}

TEST_F(PlayerEffectsTest, TheLevelUpTextRisesAfterHalfASecond) {
  auto* text = player->add_child(std::make_unique<LevelUpText>());
  engine::Handle<LevelUpText> handle = text;
  // 27 frames, still inside the half second in which the text waits unseen at its starting place.
  run(0.45);
  EXPECT_EQ(text->modulate.a, 0.0f);
  EXPECT_EQ(text->position, (Vec2{0, -18}));
  run(0.45);
  EXPECT_NEAR(text->position.y, -30, 0.5f);
  EXPECT_GT(text->modulate.a, 0.8f);
  // Frames so far are 27 + 27 + 18 = 72, or 1.2 s, just before the end; six more make 1.3 s, just
  // after it.
  run(0.3);
  EXPECT_TRUE(handle.get());
  run(0.1);
  EXPECT_FALSE(handle.get()) << "gone after 1.24 s";
}

TEST_F(PlayerEffectsTest, DeathPlaysInSlowMotionUntilTheSceneGoes) {
  auto made = std::make_unique<PlayerDeadEffect>();
  // Set before the effect enters the tree, since the sprite is already mirrored when add_child
  // returns.
  made->sprite_flip_h = true;
  auto* effect = entity_container->add_child(std::move(made));
  EXPECT_EQ(tree.get_time_scale(), 0.5);
  EXPECT_TRUE(effect->animated_sprite->flip_h);
  EXPECT_TRUE(effect->camera_2d->is_current());
  run(0.9);  // 0.45 s of game time
  EXPECT_TRUE(effect->animated_sprite->visible);
  EXPECT_LT(effect->animated_sprite->self_modulate.r, 0.2f) << "darkening";
  // Twelve more frames at half speed bring game time to 0.55 s, past the moment the sprite is
  // hidden.
  run(0.2);
  EXPECT_FALSE(effect->animated_sprite->visible) << "black at 0.5 s of game time";
  const float zoom = effect->camera_2d->zoom.x;
  EXPECT_LT(zoom, 1.0f);
  EXPECT_GT(zoom, 0.5f);
  run(10);
  EXPECT_NEAR(effect->camera_2d->zoom.x, 0.5f, 0.01f) << "closing in on the fallen mage";
  // Leaving the tree is what gives the normal speed back; otherwise the next scene would run at
  // half speed.
  entity_container->remove_child(effect);
  EXPECT_EQ(tree.get_time_scale(), 1.0);
}

}  // namespace
}  // namespace game::test
