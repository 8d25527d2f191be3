// The shield: its barrier's size, the hits it absorbs, its break and the caster's rest
// while it stands.

#include <gtest/gtest.h>

#include "src/components/hit_box/hit_box.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/stats/stats.h"
#include "src/core/pushable.h"
#include "src/spells/dash/dash_caster.h"
#include "src/spells/shield/barrier.h"
#include "src/spells/shield/shield_caster.h"
#include "tests/game/spells/dash/learned_spell_fixture.h"

namespace game::test {
namespace {

using engine::Value;

// Something that can be pushed, as the barrier pushes its attackers.
class PushableAttacker : public engine::Node2D, public Pushable {
 public:
  // Stands outside the tree, with its position set by the test, so only a direct push can change
  // its two knockback fields.
  PushableAttacker() : engine::Node2D("attacker") {}
  double knockback_force = 0.0;
  engine::Vec2 knockback_direction;

  // Keeps the last push only. The fields start at zero, so a force of 0 means that no push came.
  void push(engine::Vec2 direction, double force) override {
    knockback_direction = direction;
    knockback_force = force;
  }
};

// Tests learn the shield, run 1.4 s, then look the barrier up on the player. Damage comes in two
// ways: strike hands a hit straight to the hurt box for exact sums, while blow_at lets the
// collision shapes decide who is hit.
class ShieldTest : public LearnedSpellFixture {
 protected:
  // An enemy's contact blow of 10 physical damage, landing on whatever hurt box it touches.
  engine::Node2D& blow_at(engine::Vec2 position) {
    auto* brute = entity_container->add_child(std::make_unique<engine::Node2D>("brute"));
    brute->position = position;
    brute->add_child(std::make_unique<Stats>())->set_raw_value("physical_damage", 10);
    auto* contact = brute->add_child(std::make_unique<HitBox>());
    // The mask is a set of bits and get_layer gives a bit's index, so index 3 would give 8. With
    // this single bit the blow meets hurt boxes on the player's layer and no others.
    contact->set_collision_mask(1u << global().get_layer("player_hurt"));
    contact->add_child(engine::CollisionShape2D::circle(3));
    return *brute;
  }
  // Gives null when no barrier stands. A barrier queued for deletion is still among the children
  // until it is freed, so it is skipped and counts as gone.
  Barrier* barrier() const {
    for (const auto& child : player->get_children())
      if (auto* b = dynamic_cast<Barrier*>(child.get()); b && !b->is_queued_for_deletion()) return b;
    return nullptr;
  }
  // Charged after 1 s, raised 0.3 s later (shot spacing and cast time).
  ShieldCaster& learn_shield(double damage_block = 50) {
    // With 1 s of charge and 0.3 s to the raise, the barrier is up at about 1.3 s. The run(1.4) in
    // the tests leaves only 0.1 s of slack, so longer times here need longer runs there.
    set_stat("attack_speed", 1000);
    return learn<ShieldCaster>("shield", {{"cooldown", 1},
                                          {"cast_time", 0.2},
                                          {"area", 36},
                                          {"damage_block", damage_block},
                                          {"damage_knockback", 90}});
  }
  // Skips collision, so each call is one hit of known damage whatever the frame. The hit lies 20
  // to the right of the centre; without an owner there is nobody to push back.
  static void strike(Barrier& barrier, double damage, engine::Object* owner = nullptr) {
    HitRecord hit;
    hit.type = DAMAGE_TYPE::PHYSICAL;
    hit.damage = damage;
    hit.position = barrier.get_global_position() + engine::Vec2{20, 0};
    hit.owner = owner;
    barrier.hurt_box->hitted(hit);
  }
};

TEST_F(ShieldTest, TheSpriteAndTheHurtBoxFollowTheArea) {
  struct Case {
    double area, radius, scale;
  };
  // The sprite's scale is area / 120: 36 gives 0.3 and 72 gives 0.6. The barrier is made on its
  // own, so sprite_scale depends on the area alone.
  for (const Case& c : {Case{36, 18, 0.3}, Case{72, 36, 0.6}}) {
    Barrier made;
    made.area = c.area;
    EXPECT_DOUBLE_EQ(made.sprite_scale(), c.scale) << c.area;
  }
  // The stat adds to the record's area: 36 + 36 = 72. The hurt box radius is half of that, 36, and
  // the sprite's scale is 72 / 120 = 0.6.
  set_stat("spell_area", 36);
  learn_shield();
  run(1.4);
  Barrier* raised = barrier();
  ASSERT_TRUE(raised) << "charged, then the cast time";
  EXPECT_EQ(raised->collision_shape->get_radius(), 36.0f);
  // The hurt box is checked at its full radius soon after the raise, the sprite's scale only after
  // one more second.
  run(1);
  EXPECT_FLOAT_EQ(raised->sprite->scale.x, 0.6f);
}

TEST_F(ShieldTest, ItAbsorbsHitsBreaksAndTheCasterChargesAgain) {
  ShieldCaster& shield = learn_shield(50);
  run(1.4);
  Barrier* raised = barrier();
  ASSERT_TRUE(raised);
  EXPECT_TRUE(shield.shield_alive);
  // Twice the 1 s cooldown, so a charge that ran on behind the barrier would show.
  run(2);
  EXPECT_EQ(shield.cooldown_elapsed, 0.0) << "it rests while the barrier stands";
  const double player_health = player->stats->current_health;
  PushableAttacker attacker;
  attacker.position = raised->get_global_position() + engine::Vec2{20, 0};
  strike(*raised, 20, &attacker);
  // This hit has no owner, so the push checked below is still the first one's. Two hits of 20
  // leave 50 - 40 = 10.
  strike(*raised, 20);
  EXPECT_DOUBLE_EQ(raised->stats->current_health, 10);
  EXPECT_DOUBLE_EQ(attacker.knockback_force, 90);
  EXPECT_EQ(attacker.knockback_direction, (engine::Vec2{1, 0})) << "away from the bubble";
  // Only 10 health is left, yet the log counts the whole blow: 3 * 20 = 60, not the 50 that the
  // barrier could block.
  strike(*raised, 20);
  EXPECT_DOUBLE_EQ(global().log_data["spell_damage"]["shield"].get<double>(), 60);
  EXPECT_EQ(player->stats->current_health, player_health) << "the mage took nothing";
  // The shape is switched off a frame after the breaking hit, not within it.
  step();
  EXPECT_TRUE(raised->collision_shape->is_disabled());
  // The broken bubble takes between 0.7 and 0.9 s to go. Until then shield_alive holds and the
  // caster goes on resting.
  run(0.7);
  EXPECT_TRUE(shield.shield_alive) << "still shrinking";
  run(0.2);
  EXPECT_FALSE(shield.shield_alive);
  EXPECT_FALSE(barrier());
  run(0.5);
  EXPECT_GT(shield.cooldown_elapsed, 0.4) << "charging again";
}

TEST_F(ShieldTest, ABlowAtTheBubbleSEdgeLandsOnTheBubble) {
  // Without armor the blow of 10 counts in full, so the barrier must end at exactly 50 - 10 = 40.
  set_stat("armor", 0);
  learn_shield(50);
  run(1.4);
  Barrier* raised = barrier();
  ASSERT_TRUE(raised);
  const double player_health = player->stats->current_health;
  // An area of 36 gives a radius of 18. The blow's circle of 3, centred 17 up, spans 14 to 20 from
  // the centre and so crosses the bubble's edge.
  blow_at(raised->get_global_position() + engine::Vec2{0, -17});
  step(2);
  EXPECT_DOUBLE_EQ(raised->stats->current_health, 40);
  EXPECT_EQ(player->stats->current_health, player_health);
}

TEST_F(ShieldTest, NeitherTheDashingMageNorItsBarrierCanBeHit) {
  set_stat("armor", 0);
  learn_shield(50);
  auto& dash = learn<DashCaster>("dash", {{"duration", 0.5}});
  run(1.4);
  Barrier* raised = barrier();
  ASSERT_TRUE(raised);
  const double player_health = player->stats->current_health;
  fire(dash);
  step(3);  // the dash shows in the stats, then the barrier's switch takes effect
  // One blow for each hurt box: the first at the bubble's edge, the second right on the mage. Both
  // land while the dash of 0.5 s is still running.
  blow_at(raised->get_global_position() + engine::Vec2{0, -17});
  blow_at(player->hurt_box->get_global_position());
  step(2);
  EXPECT_DOUBLE_EQ(raised->stats->current_health, 50);
  EXPECT_EQ(player->stats->current_health, player_health);
}

TEST_F(ShieldTest, ADashingMageSBarrierCannotBeHit) {
  learn_shield();
  auto& dash = learn<DashCaster>("dash", {{"duration", 0.5}});
  run(1.4);
  Barrier* raised = barrier();
  ASSERT_TRUE(raised);
  EXPECT_FALSE(raised->collision_shape->is_disabled()) << "hittable from its first frame";
  fire(dash);
  step(3);  // the dash shows in the stats, then the barrier's switch takes effect
  EXPECT_TRUE(raised->collision_shape->is_disabled());
  // Longer than the whole 0.5 s dash, so the barrier must be hittable again by now.
  run(0.6);
  EXPECT_FALSE(raised->collision_shape->is_disabled());
}

}  // namespace
}  // namespace game::test
