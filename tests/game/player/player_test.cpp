// The mage's progress, movement, refunds and consumables.

#include "src/player/player.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/property_field.h"
#include "src/classes/consumable_data.h"
#include "src/classes/data_formatter.h"
#include "src/components/timed_modifier/timed_modifier.h"
#include "src/core/database.h"
#include "src/core/entities.h"
#include "src/effects/level_up/level_up_effect.h"
#include "src/effects/level_up_text/level_up_text.h"
#include "src/player/base_caster.h"
#include "src/player/casters_container.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/player/player_fixture.h"

namespace game::test {
namespace {

using engine::Value;
using engine::Vec2;

class PlayerTest : public PlayerFixture {
 protected:
  // Notes the hub's progress signals in the order they come.
  void listen() {
    // Nothing is noted until a test calls this, so signals sent during the fixture's set-up stay
    // out of the list.
    Global& hub = global();
    hub.player_level_changed.connect([this] { heard_.push_back("level"); });
    hub.player_upgrade_points_changed.connect([this] { heard_.push_back("points"); });
    hub.player_exp_changed.connect([this] { heard_.push_back("exp"); });
  }
  void kill(double worth) {
    // What the player reads of a dead enemy: its worth.
    FakeFighter carcass("enemy");
    // The carcass lives only until this function returns, so the worth has to be read while the
    // signal is being emitted.
    carcass.experience = worth;
    global().enemy_died.emit(&carcass);
  }

  std::vector<std::string> heard_;
};

TEST_F(PlayerTest, StartsFreshAtLevelOne) {
  EXPECT_EQ(player->level, 1);
  EXPECT_EQ(player->experience, 0);
  // The same number experience_for_level(1) gives.
  EXPECT_EQ(player->next_level_exp, 30);
  EXPECT_EQ(player->coins, 0);
  EXPECT_EQ(player->upgrade_points, 0);
  // The character record is in the stats.
  EXPECT_EQ(player->stats->value(StatKey::move_speed), 80);
  EXPECT_EQ(player->stats->current_health, player->stats->get_max_health());
}

TEST_F(PlayerTest, TheScreensTextsReadTheMagesNumbers) {
  const DataFormatter& formatter = data_formatter();
  EXPECT_EQ(formatter.player_stats()["move_speed"], 80);
  EXPECT_TRUE(formatter.player_stats().contains("max_health_per_str"));
  // A consumable that is not held gives no value at all, which is different from a stack of zero.
  EXPECT_EQ(formatter.player_active_stack("consumable_potion_of_power"), std::nullopt);
  player->add_consumable(entities().create_consumable_data("potion_of_power"));
  player->add_consumable(entities().create_consumable_data("potion_of_power"));
  EXPECT_EQ(formatter.player_active_stack("consumable_potion_of_power"), 2);
  // The player goes at the end of the frame, hence the step. After it the formatter must cope with
  // having no player and return an empty set, and the fixture's player pointer must not be used
  // again.
  player->queue_free();
  step();
  EXPECT_TRUE(formatter.player_stats().empty());
}

TEST_F(PlayerTest, ExperienceCurve) {
  // The cases sit on both sides of each change of rate. The need is the level times 30 up to level
  // 4, times 50 from 5, times 100 from 10, times 200 from 15 and times 400 from 20: level 9 needs
  // 450, level 10 already 1000.
  const std::pair<int, double> cases[] = {{1, 30},    {4, 120},   {5, 250},   {9, 450},   {10, 1000},
                                          {14, 1400}, {15, 3000}, {19, 3800}, {20, 8000}, {30, 12000}};
  for (auto [level, needed] : cases) EXPECT_EQ(Player::experience_for_level(level), needed) << level;
}

TEST_F(PlayerTest, OneKillCanGiveSeveralLevels) {
  listen();
  // 20 + 100 = 120 experience. Level 1 takes 30 and leaves 90, level 2 takes 60 and leaves 30, and
  // level 3 needs 90, so it stops there. Two levels at ten points each make 20 points.
  player->experience = 20;
  kill(100);
  EXPECT_EQ(player->level, 3);
  EXPECT_EQ(player->experience, 30);
  EXPECT_EQ(player->next_level_exp, 90);
  EXPECT_EQ(player->upgrade_points, 20);
  // Two levels were gained, yet each signal comes once, after the whole gain has been worked out.
  EXPECT_EQ(heard_, (std::vector<std::string>{"level", "points", "exp"}));
  EXPECT_EQ(global().log_data["player_level"], 3);

  // The panel goes right after the stats, the text last, at the end of the frame.
  EXPECT_EQ(player->get_node("levelup_effect"), nullptr);
  step();
  auto* effect = player->get_node_as<LevelUpEffect>("levelup_effect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->get_index(), player->stats->get_index() + 1);
  EXPECT_NE(dynamic_cast<LevelUpText*>(player->get_child(player->get_child_count() - 1)), nullptr);
  run(1.3);
  EXPECT_EQ(player->get_node("levelup_effect"), nullptr) << "both free themselves";
  EXPECT_EQ(player->get_node("levelup_text"), nullptr);
}

TEST_F(PlayerTest, AKillWithoutALevelStillCounts) {
  listen();
  // 10 * 1.5 = 15, under the 30 that level 1 needs, so only the experience signal is heard.
  set_stat("experience_factor", 1.5);
  kill(10);
  EXPECT_EQ(player->experience, 15);
  EXPECT_EQ(player->level, 1);
  EXPECT_EQ(heard_, (std::vector<std::string>{"exp"}));
}

TEST_F(PlayerTest, KnockbackDecaysAndIgnoresTheSpeedLimit) {
  set_stat("move_speed", 60);
  HitRecord hit;
  hit.type = DAMAGE_TYPE::PHYSICAL;
  hit.damage = 1;
  hit.damage_knockback = 300;
  // The blow lands ten pixels to the left, so the push goes right, away from it, as a unit vector.
  hit.position = player->position + Vec2{-10, 0};
  player->hurt_box->hitted(hit);
  EXPECT_EQ(player->knockback_direction, (Vec2{1, 0}));
  EXPECT_DOUBLE_EQ(global().log_data["player_damage_taken"].get<double>(), hit.damage)
      << "as the armour left it";

  std::vector<double> forces;
  std::vector<float> speeds;
  // The force is set to exactly zero once it is spent, which ends the loop; the limit of 40 ticks
  // only keeps a force that never ends from hanging the test.
  for (int tick = 0; tick < 40 && player->knockback_force != 0.0; ++tick) {
    forces.push_back(player->knockback_force);
    step();
    speeds.push_back(player->velocity.length());
  }
  ASSERT_GE(forces.size(), 3u);
  EXPECT_DOUBLE_EQ(forces[0], 300);
  EXPECT_DOUBLE_EQ(forces[1], 270);
  // The force is noted before each step, so n runs from 0 to 32: 300 * 0.9^32 is about 10.3, and
  // the next, about 9.3, is dropped to zero.
  EXPECT_DOUBLE_EQ(forces[2], 243);
  // 300 × 0.9^n falls below 10 after 33 ticks.
  EXPECT_EQ(forces.size(), 33u);
  // Friction of 15 % is taken after the move, so the velocity read here is 255 although the body
  // was pushed at 300.
  EXPECT_NEAR(speeds[0], 300 * 0.85, 0.01) << "pushed at full force, far beyond the move speed";
}

TEST_F(PlayerTest, SteadyInputAcceleratesUpToTheMoveSpeed) {
  set_stat("move_speed", 60);
  // Tick by tick: 0 + 40 = 40, left at 34 by friction; 34 + 40 = 74, held to 60, left at 51; 51 +
  // 40 = 91, held to 60, left at 51 again.
  input.push_event(engine::InputEvent::key(SDLK_RIGHT, true));
  // Per tick: +40, held at 60, moved, then 15 % friction.
  const float expected[] = {34.0f, 51.0f, 51.0f};
  float x = player->position.x;
  for (float v : expected) {
    step();
    EXPECT_NEAR(player->velocity.x, v, 1e-3);
  }
  // The body moves at the speed before friction, so the three ticks cover 160 / 60, about 2.67
  // pixels, and not the sum of the velocities read above.
  EXPECT_NEAR(player->position.x - x, (40.0f + 60.0f + 60.0f) / 60.0f, 1e-3);
  EXPECT_EQ(player->animated_sprite->get_animation(), "walk");
  EXPECT_FALSE(player->animated_sprite->flip_h);

  // Right is released before left is pressed, so the two never cancel out. The mage still carries
  // speed to the right at this point, yet one step is enough to turn him.
  input.push_event(engine::InputEvent::key(SDLK_RIGHT, false));
  input.push_event(engine::InputEvent::key(SDLK_LEFT, true));
  step();
  EXPECT_TRUE(player->animated_sprite->flip_h) << "mirrored when walking left";
  EXPECT_EQ(player->shadow->position.x, 1.0f);
  input.push_event(engine::InputEvent::key(SDLK_LEFT, false));
  step();
  EXPECT_EQ(player->animated_sprite->get_animation(), "idle");
  EXPECT_TRUE(player->animated_sprite->flip_h) << "keeps facing the last way";
}

TEST_F(PlayerTest, NothingMovesWhileSpawningOrDead) {
  for (STATES state : {STATES::SPAWNING, STATES::DEAD}) {
    player->state = state;
    input.push_event(engine::InputEvent::key(SDLK_DOWN, true));
    const Vec2 at = player->position;
    step(5);
    EXPECT_EQ(player->position, at);
    // The key is released and one more step run, so the next state starts with nothing held down.
    input.push_event(engine::InputEvent::key(SDLK_DOWN, false));
    step();
  }
}

TEST_F(PlayerTest, CoinsAreWholeAndDeathComesOnce) {
  std::vector<double> gained;
  int deaths = 0;
  global().player_coins_changed.connect([&](double amount) { gained.push_back(amount); });
  global().player_deaded.connect([&] { ++deaths; });
  player->add_coins(2.9);
  // The fraction is cut off, not rounded, and the signal carries the whole number that was really
  // added.
  EXPECT_EQ(player->coins, 2);
  EXPECT_EQ(gained, (std::vector<double>{2}));

  // Half a point of health makes the hit deadly, and the call to die() after it is the second
  // death, which must not be announced again.
  player->stats->set_current_health(0.5);
  HitRecord hit;
  hit.type = DAMAGE_TYPE::MAGIC;
  hit.damage = 5;
  player->hurt_box->hitted(hit);
  player->die();
  EXPECT_EQ(player->state, STATES::DEAD);
  EXPECT_EQ(deaths, 1);
  // The player is freed at the end of the frame, so only a handle can tell afterwards that he is
  // gone.
  engine::Handle<Player> handle = player;
  step();
  EXPECT_FALSE(handle.get());
}

TEST_F(PlayerTest, RefundsGiveBackWhatWasPaid) {
  // Attributes: one point each.
  set_stat("strength", 3);
  set_stat("luck", 2);
  player->reset_stats_attrs();
  // 3 strength + 2 luck = 5 points, and the raw stats drop back to zero.
  EXPECT_EQ(player->upgrade_points, 5);
  EXPECT_EQ(player->stats->get_raw_value(StatKey::strength), 0);

  // Items: the price and each level's price; consumables in effect stay.
  player->add_item("wizard_hat");
  // To level 3, which is two upgrades: the item's own cost pays for level 1, and upgrades[0] and
  // upgrades[1] pay for levels 2 and 3.
  player->upgrade_item("wizard_hat", 3);
  player->add_item("leather_boots");
  player->add_consumable(entities().create_consumable_data("potion_of_swiftness"));
  const Value& hat = *database().get("item_wizard_hat");
  const Value& boots = *database().get("item_leather_boots");
  const int paid = hat["cost"].get<int>() + hat["upgrades"][0]["cost"].get<int>() +
                   hat["upgrades"][1]["cost"].get<int>() + boots["cost"].get<int>();
  player->reset_items();
  EXPECT_EQ(player->coins, paid);
  // Only the potion is left. The hat must also be gone from the stats, or its bonus would outlive
  // the refund.
  ASSERT_EQ(player->items.size(), 1u);
  EXPECT_EQ(player->items[0].first, "consumable_potion_of_swiftness");
  EXPECT_FALSE(player->stats->get_modifier("item_wizard_hat"));

  // Spells: ten points a level, every spell goes.
  player->upgrade_points = 0;
  player->add_spell("light_ball");
  player->add_spell("fire_ball");
  player->upgrade_spell("fire_ball", 3);
  step();
  player->reset_spells();
  // light_ball at level 1 and fire_ball at level 3 are four levels, at ten points each.
  EXPECT_EQ(player->upgrade_points, 40);
  EXPECT_TRUE(player->spells.empty());
  // The spell list empties at once, but the caster nodes are only gone after a frame.
  step();
  EXPECT_EQ(player->casters_container->get_child_count(), 0u);
  EXPECT_EQ(global().log_data["spell_level"]["light_ball"], 0);
}

TEST_F(PlayerTest, TheRefresherOrbsRefund) {
  int points_heard = 0;
  global().player_upgrade_points_changed.connect([&] { ++points_heard; });
  set_stat("vitality", 4);
  // The orb works as soon as it is added, with no step between, and announces the four points in
  // one signal.
  player->add_consumable(entities().create_consumable_data("stats_refresher_orb"));
  EXPECT_EQ(player->upgrade_points, 4);
  EXPECT_EQ(points_heard, 1);

  player->add_spell("light_ball");
  player->add_consumable(entities().create_consumable_data("spells_refresher_orb"));
  // The 4 points from before and 10 for one spell at level 1.
  EXPECT_EQ(player->upgrade_points, 14);
  EXPECT_TRUE(player->spells.empty());
}

TEST_F(PlayerTest, ATimedConsumableIsHeldOnceAndLeavesWhenItRunsOut) {
  // Makes a new object on each call, so the second one has to be merged into the first by its id
  // and not by being the same pointer.
  const auto potion = [] {
    return std::make_shared<ConsumableData>(Value{{"id", "consumable_test_potion"},
                                                  {"modifier_duration", 0.5},
                                                  {"stack", true},
                                                  {"stack_max", 3},
                                                  {"move_speed", 10}});
  };
  player->add_consumable(potion());
  player->add_consumable(potion());
  step();
  ASSERT_EQ(player->items.size(), 1u);
  auto held =
      std::dynamic_pointer_cast<ConsumableData>(player->stats->get_modifier("consumable_test_potion"));
  ASSERT_TRUE(held);
  EXPECT_EQ(held, player->items[0].second) << "the stats hold the player's copy";
  EXPECT_EQ(held->current_stack_length(), 2);
  // The stack multiplies the bonus: 80 + 2 * 10 = 100.
  EXPECT_EQ(player->stats->value(StatKey::move_speed), 100);
  // 42 frames, well past the half second the potion lasts; both the item and its bonus must go.
  run(0.7);
  EXPECT_TRUE(player->items.empty());
  EXPECT_EQ(player->stats->value(StatKey::move_speed), 80);
}

TEST_F(PlayerTest, SpellsAndItemsAreHeldOnce) {
  player->add_spell("light_ball");
  BaseCaster* first = player->get_spell("light_ball");
  player->add_spell("light_ball");
  EXPECT_EQ(player->spells.size(), 1u);
  // The same caster object as before: adding a spell again must not replace it, or its level would
  // be lost.
  EXPECT_EQ(player->get_spell("light_ball"), first);
  player->upgrade_spell("light_ball");
  EXPECT_EQ(first->get_data()->level(), 2);
  EXPECT_EQ(global().log_data["spell_level"]["light_ball"], 2);

  player->add_item("magnet");
  player->get_item("magnet")->upgrade(2);
  // Adding it again must neither make a second entry nor set the level back to 1.
  player->add_item("magnet");
  EXPECT_EQ(player->items.size(), 1u);
  EXPECT_EQ(player->get_item("magnet")->level(), 2) << "a second purchase changes nothing";
  EXPECT_EQ(player->owned_items(), (std::vector<SlotPlayer::Owned>{{"magnet", 2}}));
}

TEST_F(PlayerTest, StatsReachTheBody) {
  set_stat("pick_area", 60);
  // The stat is a diameter and the shape takes a radius, so 60 becomes 30.
  EXPECT_EQ(player->pick_area_shape->get_radius(), 30.0f);
  // Half as much again on the move speed, 80 to 120. The walk animation has to speed up with it,
  // or the feet would slide.
  player->stats->add_modifier(Value{{"id", "move_up"}, {"move_speed", "50%"}});
  player->stats->_apply_modifiers();
  EXPECT_DOUBLE_EQ(player->animated_sprite->frames->find("walk")->speed, 15.0) << "the walk keeps pace";

  // These two carry no numbers; their ids alone switch on the dash and the border.
  player->stats->add_modifier(Value{{"id", "dash"}});
  player->stats->add_modifier(Value{{"id", "absolute_chaos"}});
  player->stats->_apply_modifiers();
  EXPECT_TRUE(player->dashing);
  EXPECT_EQ(player->animated_sprite->get_shader_param("add_border"), true);
  // Removing a modifier is followed by a recompute here too, before the border is read again.
  player->stats->remove_modifier("absolute_chaos");
  player->stats->_apply_modifiers();
  EXPECT_EQ(player->animated_sprite->get_shader_param("add_border"), false);
}

TEST_F(PlayerTest, RandomAttackPointsFillTheDiscAroundThePlayer) {
  set_stat("attack_range", 100);
  // The offsets are measured from the player, so a point picked around the origin instead would
  // fail the range check below.
  player->position = {-300, 40};  // anywhere, also away from the origin's axes
  int left = 0, up = 0, outer = 0;
  for (int i = 0; i < 400; ++i) {
    const Vec2 offset = player->get_random_attack_range_position() - player->position;
    // The small excess over 100 allows for float rounding.
    ASSERT_LE(offset.length(), 100.001f);
    left += offset.x < 0;
    up += offset.y < 0;
    // An even spread over the area puts half the points beyond 100 / sqrt(2) = 70.7. Drawing the
    // radius evenly instead would crowd the middle and leave only about 117 of 400 out there.
    outer += offset.length() > 70.7f;  // half the disc's area lies beyond 1/sqrt(2) of the radius
  }
  // With 400 draws at even odds the standard deviation is 10, so a margin of 50 is five of them
  // and a chance failure is very rare.
  EXPECT_NEAR(left, 200, 50);
  EXPECT_NEAR(up, 200, 50);
  EXPECT_NEAR(outer, 200, 50);
}

}  // namespace
}  // namespace game::test
