/*
 * Checks the life of a TargetBase body: spawning, taking hits, dying, animating and freezing. Most
 * tests spawn a skeleton through the fixture, run finish_spawning() to get past the harmless
 * phase, then act on its stats or hurt box and step the tree to see the effect. Deaths are watched
 * from outside, through the global enemy_died signal and the effects left under the main node,
 * because the body itself is gone a step later.
 */
#include "src/enemies/target_base/target_base.h"

#include <gtest/gtest.h>

#include "engine/core/property_field.h"
#include "src/components/hit_box/hit_box.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/core/database.h"
#include "src/effects/enemy_dead/dead_effect.h"
#include "src/effects/spawn/spawn_effect.h"
#include "src/enemies/behaviours/constants.h"
#include "src/enemies/target_base/health_bar.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace game::test {
namespace {

constexpr const char* SKELETON = "src/enemies/skeleton/skeleton";

// What a hit record's owner needs for the damage log: the spell it credits.
class Caster : public engine::Object, public SpellSource {
 public:
  const std::string& credited_spell() const override { return id_; }

 private:
  std::string id_ = "light_ball";
};

class TargetBaseTest : public EnemyFixture {
 protected:
  // The box's collision shape tells whether the body can be hurt, whatever state the body reports.
  bool hurt_shape_disabled(const TargetBase& body) const {
    return body.hurt_box->get_node_as<engine::CollisionShape2D>("collision_shape_2d")->is_disabled();
  }
  bool hit_shape_disabled(const TargetBase& body) const {
    return body.hit_box->get_node_as<engine::CollisionShape2D>("collision_shape_2d")->is_disabled();
  }
  // Bursts are looked for among the direct children of main, not below the body, so they can still
  // be counted after the body is freed.
  int dead_effects() const {
    int n = 0;
    for (const auto& child : main->get_children()) n += dynamic_cast<DeadEffect*>(child.get()) != nullptr;
    return n;
  }
  // The record has no owner; a test that looks at the damage log sets one itself.
  HitRecord hit(double damage) const {
    HitRecord record;
    record.damage = damage;
    return record;
  }
  // The rate on screen is the product of the animation's own speed and the sprite's scale, so the
  // tests hold whichever of the two carries a change.
  double walk_speed(const TargetBase& body) const {
    return body.animated_sprite->frames->find("walk")->speed * body.animated_sprite->speed_scale;
  }
};

TEST_F(TargetBaseTest, ABodySpawnsUnseenUntouchableAndHarmlessThenComesAlive) {
  TargetBase* body = spawn(SKELETON, {100, 100});
  step();
  EXPECT_EQ(body->state, STATES::SPAWNING);
  EXPECT_FALSE(body->animated_sprite->visible);
  EXPECT_FALSE(body->shadow->visible);
  ASSERT_TRUE(body->spawn_effect);
  EXPECT_EQ(body->spawn_effect->modulate, body->base_color);
  EXPECT_TRUE(body->collision_shape->is_disabled());
  EXPECT_TRUE(hurt_shape_disabled(*body));
  // Attacks are shut off in two places, the behaviour group and the contact hit box, and both must
  // be open again after the spawn.
  EXPECT_TRUE(body->behaviour_container->disabled_group(BehaviourConstants::GROUP_ATTACK));
  EXPECT_TRUE(hit_shape_disabled(*body)) << "no contact hit from the first tick on";
  EXPECT_DOUBLE_EQ(body->health_bar->max_value, body->stats->get_max_health());
  EXPECT_GT(body->health_bar->max_value, 20.0);
  EXPECT_EQ(body->animated_sprite->get_animation(), "walk");
  // Taken after the first step, so any placement done on entering the tree does not count as
  // movement.
  const engine::Vec2 spawned_at = body->position;
  step(10);
  EXPECT_EQ(body->position, spawned_at) << "a spawning body is not moved";

  finish_spawning();
  EXPECT_FALSE(body->spawn_effect) << "the glow frees itself";
  EXPECT_NE(body->state, STATES::SPAWNING);
  EXPECT_TRUE(body->animated_sprite->visible);
  EXPECT_FALSE(body->collision_shape->is_disabled());
  EXPECT_FALSE(hurt_shape_disabled(*body));
  EXPECT_FALSE(hit_shape_disabled(*body));
  EXPECT_FALSE(body->behaviour_container->disabled_group(BehaviourConstants::GROUP_ATTACK));
  EXPECT_TRUE(body->is_in_group("enemies"));
}

TEST_F(TargetBaseTest, TheHealthBarNeverShowsLessThanATenthAndHitsAreLoggedUnderTheSpell) {
  TargetBase* body = spawn(SKELETON, {100, 100});
  finish_spawning();
  Caster caster;
  const double max = body->stats->get_max_health();
  // Leaves 2 health. That is under a tenth because a skeleton has more than 20: with a maximum of
  // 30, for example, the bar would show 3 instead of 2.
  HitRecord record = hit(max - 2);
  // The log entry is filed under the spell that the owner credits. The caster is a local of the
  // test and outlives the record.
  record.owner = &caster;
  body->stats->hitted(record);
  EXPECT_TRUE(body->health_bar->visible);
  EXPECT_DOUBLE_EQ(body->health_bar->value, max / 10) << "2 left shows as a tenth";
  EXPECT_DOUBLE_EQ(engine::value_number(global().log_data["spell_damage"]["light_ball"]), max - 2);
  // Two seconds at 60 steps each, with no further hit to bring the bar up again.
  step(120);
  EXPECT_FALSE(body->health_bar->visible) << "the hide timer hides it again";
}

TEST_F(TargetBaseTest, TwoLethalHitsInOneStepGiveOneDeathAndOneReward) {
  TargetBase* body = spawn(SKELETON, {100, 100});
  finish_spawning();
  int died = 0;
  global().enemy_died.connect([&](engine::Node* dead) {
    EXPECT_EQ(dead, body);
    ++died;
  });
  // Both hits arrive in one physics step, as the overlaps of one tick do.
  HitRecord first = hit(100), second = hit(100);
  body->hurt_box->hitted(first);
  body->hurt_box->hitted(second);
  EXPECT_EQ(body->state, STATES::DEAD) << "a hit on a dead body leaves it dead";
  EXPECT_EQ(died, 1);
  EXPECT_EQ(dead_effects(), 1);
  // Taken before the step that frees the body. The handle then reads as empty, while the raw
  // pointer must no longer be used.
  engine::Handle<TargetBase> gone = body;
  step();
  EXPECT_FALSE(gone);
}

TEST_F(TargetBaseTest, DyingWithoutAnnouncingStillShowsTheBurstButGivesNoReward) {
  TargetBase* body = spawn(SKELETON, {100, 100});
  finish_spawning();
  int died = 0;
  global().enemy_died.connect([&](engine::Node*) { ++died; });
  engine::Handle<TargetBase> gone = body;
  // The first call decides: the second die() would announce the death and add another burst if it
  // got through, so 0 signals and 1 effect show that it is ignored.
  body->die(false);
  body->die();
  EXPECT_EQ(died, 0);
  EXPECT_EQ(dead_effects(), 1);
  step();
  EXPECT_FALSE(gone);
}

TEST_F(TargetBaseTest, TheWalkAnimatesWithTheMoveSpeedUpToTwoAndAHalfTimes) {
  TargetBase* body = spawn(SKELETON, {100, 100});
  finish_spawning();
  const double authored = body->animation_speed;
  ASSERT_GT(authored, 0);
  EXPECT_DOUBLE_EQ(walk_speed(*body), authored);
  struct Case {
    const char* name;
    const char* speed_change;
    double factor;
  };
  // The animation follows the speed ratio until the cap: +100% gives 2.0, +400% would give 5.0 but
  // is held at 2.5, and -50% gives 0.5.
  const Case cases[] = {
      {"twice as fast", "100%", 2.0},
      {"five times as fast", "400%", 2.5},
      {"half as fast", "-50%", 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    body->stats->add_modifier({{"id", "haste"}, {"move_speed", c.speed_change}});
    // Adding a modifier does not recompute the stats; this call does, and the steps after it let
    // the body pick up the new speed.
    body->stats->apply_modifiers();
    step(2);
    EXPECT_DOUBLE_EQ(walk_speed(*body), authored * c.factor);
    // Taking the modifier off by its id keeps the cases from adding up, and checks that the
    // animation returns to its authored rate.
    body->stats->remove_modifier("haste");
    body->stats->apply_modifiers();
    step(2);
    EXPECT_DOUBLE_EQ(walk_speed(*body), authored);
  }
}

TEST_F(TargetBaseTest, AKindThatDoesNotMoveByItsRecordAnimatesAtItsAuthoredSpeed) {
  // Built by hand instead of through spawn(), because the record has to be changed before the body
  // enters the tree.
  std::unique_ptr<engine::Node> made = engine::instantiate_scene(SKELETON);
  auto* body = static_cast<TargetBase*>(made.get());
  body->data = *database().get("enemy_skeleton");
  body->data["stats"]["move_speed"] = 0;
  entities->add_child(std::move(made));
  step();
  // With a base speed of 0 there is no ratio to scale by, so the authored speed has to stand.
  EXPECT_DOUBLE_EQ(walk_speed(*body), body->animation_speed);
}

TEST_F(TargetBaseTest, AFrozenBodyHoldsItsFrameAndFacing) {
  TargetBase* body = spawn(SKELETON, {100, 135});
  finish_spawning();
  step(30);
  ASSERT_EQ(body->state, STATES::WALK);
  EXPECT_FALSE(body->animated_sprite->flip_h) << "walking right, to the player";
  body->stats->add_modifier({{"id", "debuff_frozen"}, {"move_speed", "-100%"}});
  body->stats->apply_modifiers();
  step(2);
  // Turned away from the player by hand: a body that still updated its facing would flip its
  // sprite now.
  body->direction = {-1, 0};
  // Read after the freeze has taken hold; a running walk would move on within the 60 steps below.
  const int frame = body->animated_sprite->get_frame();
  const engine::Vec2 at = body->position;
  step(60);
  EXPECT_EQ(body->animated_sprite->get_frame(), frame);
  EXPECT_FALSE(body->animated_sprite->flip_h);
  EXPECT_EQ(body->position, at);
  EXPECT_NE(body->find_child("frozen_effect"), nullptr);
}

TEST_F(TargetBaseTest, TheFreezeHoldsFromItsAddingToItsRemovalNotFromTheRecomputation) {
  TargetBase* body = spawn(SKELETON, {100, 135});
  finish_spawning();
  ASSERT_TRUE(body->_can_move());
  // No apply_modifiers() on purpose: _can_move() has to answer by the presence of the modifier,
  // before the speed itself is recomputed.
  body->stats->add_modifier({{"id", "debuff_frozen"}, {"move_speed", "-100%"}});
  EXPECT_FALSE(body->_can_move());
  body->stats->remove_modifier("debuff_frozen");
  EXPECT_TRUE(body->_can_move());
}

// Every rectangle drawn below `node`, in the space of the node the walk began at.
void drawn_rects(engine::Node& node, const engine::Transform2D& to_body, std::vector<engine::Rect2>& out) {
  for (const auto& child : node.get_children()) {
    // A child that is not a canvas item has no transform of its own, so what lies below it is
    // still placed relative to the nearest canvas item above.
    engine::Transform2D to_child = to_body;
    if (child->is_canvas_item()) {
      auto* item = static_cast<engine::CanvasItem*>(child.get());
      to_child = to_body * item->get_transform();
      const std::optional<engine::Rect2> rect = item->draws() ? item->get_draw_rect() : std::nullopt;
      // Empty rectangles show nothing and would only add points to test. The children are walked
      // either way.
      if (rect && rect->size.x > 0.0f && rect->size.y > 0.0f) {
        // A flip can swap the two corners, so the rectangle is rebuilt from one corner and grown
        // to the other, which keeps its size positive.
        out.push_back(
            engine::Rect2{to_child.xform(rect->position), {}}.expand_to(to_child.xform(rect->end())));
      }
    }
    drawn_rects(*child, to_child, out);
  }
}

// The draw walk passes by a body whose branch rectangle is out of view, so whatever it
// shows must lie inside: spawning, hit and frozen, for every kind built on TargetBase.
TEST_F(TargetBaseTest, EverythingABodyDrawsLiesInItsBranchRectangle) {
  for (const char* scene :
       {SKELETON, "src/enemies/bat/bat", "src/enemies/jelly/jelly", "src/enemies/eye/eye",
        "src/enemies/ghost/ghost", "src/enemies/thief/thief", "src/enemies/mini_bosses/bat_king/bat_king",
        "src/enemies/mini_bosses/book/book", "src/enemies/mini_bosses/eye_king/eye_king",
        "src/enemies/mini_bosses/ghost_king/ghost_king", "src/enemies/mini_bosses/jelly_king/jelly_king",
        "src/enemies/mini_bosses/skeleton_king/skeleton_king"}) {
    SCOPED_TRACE(scene);
    TargetBase* body = spawn(scene, {100, 135});
    ASSERT_NE(body, nullptr);
    const engine::Handle<TargetBase> alive = body->handle<TargetBase>();
    // Read once, before any step: the same rectangle has to hold in every later state. It is
    // compared in the body's own space, since the walk starts with an identity transform.
    const std::optional<engine::Rect2> branch = body->get_branch_rect();
    ASSERT_TRUE(branch.has_value());
    auto expect_inside = [&](const char* when) {
      std::vector<engine::Rect2> rects;
      drawn_rects(*body, {}, rects);
      EXPECT_FALSE(rects.empty()) << when;
      for (const engine::Rect2& rect : rects) {
        const bool inside = rect.position.x >= branch->position.x && rect.position.y >= branch->position.y &&
                            rect.end().x <= branch->end().x && rect.end().y <= branch->end().y;
        EXPECT_TRUE(inside) << when << ": " << rect.position.x << "," << rect.position.y << " " << rect.size.x
                            << "x" << rect.size.y;
      }
    };
    step(5);
    expect_inside("spawning");
    finish_spawning();
    body->stats->add_modifier({{"id", "debuff_frozen"}, {"move_speed", "-100%"}});
    body->stats->apply_modifiers();
    Caster caster;
    // One point of damage is enough to bring up the health bar, so its rectangle is measured too,
    // and leaves the body alive.
    HitRecord record = hit(1.0);
    record.owner = &caster;
    body->stats->hitted(record);
    step(2);
    ASSERT_TRUE(alive) << "a light hit does not kill";
    ASSERT_NE(body->find_child("frozen_effect"), nullptr);
    expect_inside("hit and frozen");
    // Each kind is freed before the next is spawned at the same spot.
    body->queue_free();
    step();
  }
}

}  // namespace
}  // namespace game::test
