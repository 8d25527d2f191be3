// How the five projectile spells aim, fly, hit, explode, bounce, grow, home and orbit.

#include <gtest/gtest.h>

#include <numbers>

#include "engine/physics/static_body_2d.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/effects/floor_hit/floor_hit_effect.h"
#include "src/player/test_scene/training_target.h"
#include "src/spells/cold_bolt/cold_bolt.h"
#include "src/spells/cold_bolt/cold_bolt_caster.h"
#include "src/spells/fire_ball/fire_ball.h"
#include "src/spells/fire_ball/fire_ball_caster.h"
#include "src/spells/ice_ball/ice_ball.h"
#include "src/spells/light_ball/light_ball.h"
#include "src/spells/spiral_ball/spiral_ball.h"
#include "src/spells/spiral_ball/spiral_ball_caster.h"
#include "tests/game/player/player_fixture.h"

namespace game::test {
namespace {

using engine::Value;
using engine::Vec2;

// Balls are tested in three ways: launched from a learned caster, built by hand with their fields
// set, or shot by a caster whose timers are pushed to their limits. Contacts come from stepping
// the physics or from emitting area_entered with a target's hurt box, which needs no overlap.
// Outcomes are read from the targets' hits and modifiers and from the children of
// entity_container, the floor container and the player. Handles show when a node has been freed.
class ProjectileSpellsTest : public PlayerFixture {
 protected:
  TrainingTarget& target_at(Vec2 position) {
    auto* target =
        entity_container->add_child(std::make_unique<TrainingTarget>("assets/sprites/enemies/skeleton.json"));
    target->position = position;
    return *target;
  }
  BaseCaster& learn(const std::string& id) {
    player->add_spell(id);
    step();
    return *player->get_spell(id);
  }
  template <class T>
  T& add(std::unique_ptr<T> node) {
    return *entity_container->add_child(std::move(node));
  }
  // Searches direct children and skips those queued for deletion, which remain in the list until
  // they are freed. The pointers own nothing, so a later step can leave them dangling.
  template <class T>
  std::vector<T*> all_of(const engine::Node& parent) const {
    std::vector<T*> out;
    for (const auto& child : parent.get_children()) {
      if (auto* t = dynamic_cast<T*>(child.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
    }
    return out;
  }
  // A wall across the way at x.
  void wall_at(float x) {
    auto* wall = entity_container->add_child(std::make_unique<engine::StaticBody2D>("wall"));
    wall->position = {x, player->position.y};
    wall->add_child(engine::CollisionShape2D::rectangle({4, 100}));
  }
};

TEST_F(ProjectileSpellsTest, ALightBallHitsWhatItTouchesOrExplodes) {
  BaseCaster& caster = learn("light_ball");
  struct Case {
    double spell_area;
    bool explodes;
  };
  // With no spell_area the ball hits the enemy directly. With 2 its area becomes 10 + 2 = 12 and
  // it bursts instead.
  for (const Case& c : {Case{0, false}, Case{2, true}}) {
    TrainingTarget& target = target_at(player->position + Vec2{60, 0});
    auto ball = std::make_unique<LightBall>();
    ball->launch(caster, player->position, {1, 0}, c.spell_area);
    EXPECT_EQ(ball->position, (player->position + Vec2{1, 0})) << "one pixel ahead of the mage";
    EXPECT_EQ(ball->area, 10 + c.spell_area);
    EXPECT_EQ(ball->damage, caster.damage);
    engine::Handle<LightBall> flying = &add(std::move(ball));
    std::vector<ExplosionArea*> explosions;
    for (int i = 0; i < 30 && flying.get(); ++i) {
      step();
      // Once an explosion has been found the search stops, so later frames cannot replace the
      // first sighting.
      if (explosions.empty()) explosions = all_of<ExplosionArea>(*entity_container);
    }
    EXPECT_FALSE(flying.get()) << "it goes at its contact";
    if (c.explodes) {
      ASSERT_EQ(explosions.size(), 1u);
      EXPECT_EQ(explosions[0]->area, 12) << "radius 6 around where it touched";
      EXPECT_NEAR(explosions[0]->get_global_position().x, target.position.x, 12.0f);
    } else {
      EXPECT_TRUE(explosions.empty());
      EXPECT_EQ(target.hits, 1);
      EXPECT_EQ(global().log_data["spell_damage"]["light_ball"], caster.damage);
    }
    // The target has to be gone before the next case puts a new one in the same place.
    target.queue_free();
    step();
  }
}

TEST_F(ProjectileSpellsTest, ALightBallBouncesKeepingItsHeading) {
  TrainingTarget& target = target_at({0, 0});
  for (float heading : {1.0f, -1.0f}) {
    LightBall& ball = add(std::make_unique<LightBall>());
    ball.bounces = 2;
    ball.speed = 300;
    ball.velocity = {heading * 300, 0};
    ball.rotation = 0.25f;
    // Two bounces mean that contacts 0 and 1 send the ball on, and the third, after this loop,
    // ends it.
    for (int contact = 0; contact < 2; ++contact) {
      ball.area_entered.emit(target.hurt_box);
      EXPECT_FALSE(ball.is_queued_for_deletion());
      // Multiplying by the heading lets one check serve both directions: the sign of x must
      // survive the bounce.
      EXPECT_GT(ball.velocity.x * heading, 0.0f) << "contact " << contact;
      // The new direction is scaled back to full speed. Its steepest draw, x 0.4 with y 1, has an
      // x share of 0.4 / sqrt(1.16) = 0.371, just above the limit checked below.
      EXPECT_NEAR(ball.velocity.length(), 300, 1e-3);
      // x in 0.4 .. 0.8 and y in -1 .. 1 before scaling: never steeper than about 68 degrees.
      EXPECT_GE(std::abs(ball.velocity.x) / 300, 0.37f);
      EXPECT_EQ(ball.rotation, 0.25f);
    }
    ball.area_entered.emit(target.hurt_box);
    EXPECT_TRUE(ball.is_queued_for_deletion()) << "the third contact is its last";
  }
}

TEST_F(ProjectileSpellsTest, FireRingAngles) {
  const auto degrees = [](Vec2 v) { return std::remainder(v.angle() * 180.0 / std::numbers::pi, 360.0); };
  struct Case {
    int count, start;
    double spacing;
  };
  // Up to eight balls keep 45 degrees between them, so three from 10 stand at 10, 55 and 100 and
  // do not fill the circle. Twelve balls need 360 / 12 = 30. The start at 350 takes the ring
  // across zero.
  for (const Case& c : {Case{3, 10, 45}, Case{5, 350, 45}, Case{8, 0, 45}, Case{12, 90, 30}}) {
    const std::vector<Vec2> ring = FireBallCaster::ring_directions(c.count, c.start);
    ASSERT_EQ(int(ring.size()), c.count);
    for (int k = 0; k < c.count; ++k) {
      // The difference is wrapped as well, so that 359.999 and 0 count as close together.
      EXPECT_NEAR(std::remainder(degrees(ring[size_t(k)]) - (c.start + c.spacing * k), 360.0), 0.0, 1e-3)
          << c.count << " balls, ball " << k;
    }
  }
}

TEST_F(ProjectileSpellsTest, AFireBallPassesThroughALineOfEnemiesToTheWall) {
  BaseCaster& caster = learn("fire_ball");
  std::vector<TrainingTarget*> line;
  // The enemies stand 30 to 110 pixels ahead, short of the wall at 170, and 7 pixels off the
  // ball's line of flight.
  for (int i = 0; i < 5; ++i) line.push_back(&target_at(player->position + Vec2{30.0f + 20.0f * i, 7.0f}));
  wall_at(player->position.x + 170);
  auto made = std::make_unique<FireBall>();
  made->launch(caster, player->position, {1, 0}, 0);
  engine::Handle<FireBall> ball = &add(std::move(made));
  EXPECT_EQ(ball->damage_knockback, 80) << "its own knockback";
  run(1);
  // Exactly one hit means that the ball neither stopped at an earlier enemy nor struck the same
  // one twice.
  for (TrainingTarget* target : line) EXPECT_EQ(target->hits, 1);
  EXPECT_FALSE(ball.get()) << "the wall stopped it";
}

TEST_F(ProjectileSpellsTest, AFireBallThatGrowsAlwaysExplodes) {
  TrainingTarget& target = target_at({0, 0});
  auto made = std::make_unique<FireBall>();
  // The reference stays valid after the move below, which hands over ownership but leaves the ball
  // where it is in memory.
  FireBall& ball = *made;
  // The width is read before the ball enters the tree, because the growth by 1 + 0.5 = 1.5 is
  // checked against it afterwards.
  const float width = ball.trail->width;
  ball.scale_factor = 0.5;
  ball.position = {400, 400};  // the contact below is the only one
  add(std::move(made));
  EXPECT_EQ(ball.scale, (Vec2{1.5f, 1.5f}));
  EXPECT_FLOAT_EQ(ball.trail->width, width * 1.5f);
  EXPECT_EQ(ball.area, 15);
  ball.area_entered.emit(target.hurt_box);
  step();
  const std::vector<ExplosionArea*> explosions = all_of<ExplosionArea>(*entity_container);
  ASSERT_EQ(explosions.size(), 1u);
  EXPECT_EQ(explosions[0]->area, 15);
  EXPECT_FALSE(ball.is_queued_for_deletion()) << "and flies on";
}

TEST_F(ProjectileSpellsTest, AnIceBallFreezesWhatItHits) {
  const Value frozen = {{"id", "debuff_frozen"}, {"type", "debuff"}, {"modifier_duration", 1.5}};
  // A direct hit freezes the touched enemy.
  TrainingTarget& touched = target_at({0, 0});
  IceBall& direct = add(std::make_unique<IceBall>());
  direct.modifiers = Value::array({frozen});
  direct.area_entered.emit(touched.hurt_box);
  EXPECT_TRUE(touched.stats->get_modifier("debuff_frozen"));
  EXPECT_TRUE(direct.is_queued_for_deletion());

  // An explosion carries the freeze and leaves a splash on the floor.
  IceBall& bursting = add(std::make_unique<IceBall>());
  bursting.position = {200, 100};
  bursting.area = 24;
  bursting.modifiers = Value::array({frozen});
  // The contact is emitted by hand while the enemy stands elsewhere. The splash must therefore
  // appear at the ball's own position, (200, 100), and not at the enemy's.
  bursting.area_entered.emit(touched.hurt_box);
  // The explosion and the splash are looked for a frame after the contact.
  step();
  const std::vector<ExplosionArea*> explosions = all_of<ExplosionArea>(*entity_container);
  ASSERT_EQ(explosions.size(), 1u);
  EXPECT_EQ(explosions[0]->modifiers, Value::array({frozen}));
  auto* floor = global().floor_container.get();
  ASSERT_EQ(all_of<FloorHitEffect>(*floor).size(), 1u);
  const FloorHitEffect& splash = *all_of<FloorHitEffect>(*floor)[0];
  EXPECT_EQ(splash.area, 24);
  EXPECT_EQ(splash.color, *engine::Color::parse("#1425d6"));
  EXPECT_EQ(splash.get_global_position(), (Vec2{200, 100}));
}

TEST_F(ProjectileSpellsTest, AnIceBallExplosionFreezesEveryEnemyInIt) {
  std::vector<TrainingTarget*> group;
  // From the ball at (302, 100) the enemies are about 2, 7 and 12 pixels away. An area of 40 is a
  // radius of 20, which takes in all three.
  for (Vec2 at : {Vec2{300, 100}, Vec2{308, 104}, Vec2{296, 110}}) group.push_back(&target_at(at));
  step();
  IceBall& ball = add(std::make_unique<IceBall>());
  ball.position = {302, 100};
  ball.area = 40;
  ball.modifiers = Value::array({{{"id", "debuff_frozen"}, {"type", "debuff"}, {"modifier_duration", 2}}});
  // Contact is reported for the first enemy alone, so the other two can get their freeze only from
  // the explosion.
  ball.area_entered.emit(group[0]->hurt_box);
  step(3);
  for (TrainingTarget* target : group) EXPECT_TRUE(target->stats->get_modifier("debuff_frozen"));
}

TEST_F(ProjectileSpellsTest, AColdBoltFallsFromTheTopOfTheView) {
  struct Case {
    Vec2 target, player;
    Vec2 start;
  };
  // The start lies midway between target and player in x, as (300 + 200) / 2 = 250, and half a
  // view above the player in y, as 100 - 270 / 2 = -35. The target's own height plays no part.
  const Case cases[] = {
      {{300, 100}, {200, 100}, {250, -35}},  // right of the mage: from its left
      {{100, 150}, {200, 100}, {150, -35}},
  };
  for (const Case& c : cases) EXPECT_EQ(ColdBoltCaster::start_point(c.target, c.player, 270), c.start);
}

TEST_F(ProjectileSpellsTest, AColdBoltHomesAndStrikesOnArrival) {
  BaseCaster& caster = learn("cold_bolt");
  TrainingTarget& target = target_at(player->position + Vec2{50, 0});
  caster.target = &target;
  ASSERT_TRUE(caster.data);
  // Shoot once, straight from the caster's own rule.
  caster.cooldown_elapsed = caster.cooldown;
  // With both timers at their limits the caster can shoot on the next frames without a wait.
  caster.aspd_ellapsed = caster.attack_speed_time;
  step(2);
  std::vector<ColdBolt*> bolts = all_of<ColdBolt>(*entity_container);
  ASSERT_EQ(bolts.size(), 1u);
  engine::Handle<ColdBolt> bolt = bolts[0];
  // The bolt has already fallen for a frame or so, hence the margin of 10 pixels.
  EXPECT_NEAR(bolt->position.y, player->position.y - player->get_view_size().y / 2, 10.0f);
  target.position += Vec2{0, 30};  // it follows
  run(1.5);
  EXPECT_FALSE(bolt.get());
  EXPECT_EQ(target.hits, 1);

  // A bolt whose target is gone flies on to its last position and vanishes there.
  TrainingTarget& doomed = target_at(player->position + Vec2{-60, 0});
  ColdBolt& orphan = add(std::make_unique<ColdBolt>());
  orphan.position = player->position + Vec2{-60, -120};
  orphan.target = &doomed;
  // The bolt needs a frame with its target alive, so that it has a last position to fly to.
  step();
  // The position is copied now, since the target cannot be read once it has been freed.
  const Vec2 last = doomed.position;
  doomed.queue_free();
  engine::Handle<ColdBolt> gone = &orphan;
  Vec2 seen = orphan.position;
  for (int i = 0; i < 120 && gone.get(); ++i) {
    // The position is saved before each step because the step may free the bolt. The saved value
    // can thus be one frame short of the arrival, which the 6 extra pixels below allow for.
    seen = gone->position;
    step();
  }
  EXPECT_FALSE(gone.get());
  EXPECT_LE(seen.distance_to(last), ColdBolt::ARRIVAL + 6.0f);
}

TEST_F(ProjectileSpellsTest, SpiralBallsGoOutOrbitAndComeBack) {
  auto made = std::make_unique<SpiralBall>();
  made->speed = 150;
  made->area = 35;
  made->duration = 3;
  // As a child of the player the ball turns around the mage, and the pivot's negative y is its
  // current distance: 35 / 5 = 7 at the start.
  SpiralBall& ball = *player->add_child(std::move(made));
  EXPECT_FLOAT_EQ(ball.pivot->position.y, -7) << "a fifth of the way out";
  bool timed_out = false;
  ball.timeout.connect([&] { timed_out = true; });
  engine::Handle<SpiralBall> handle = &ball;
  int frames_out = 0;
  while (ball.pivot->position.y > -35 && frames_out < 60) {
    step();
    ++frames_out;
  }
  // The remaining 28 pixels at 150 a second take about 11 frames.
  EXPECT_NEAR(frames_out / 60.0, 28.0 / 150.0, 1.5 / 60);
  const float turned = ball.rotation;
  run(1);
  // The same speed of 150 serves as pixels a second on the way out and as degrees a second in
  // orbit.
  EXPECT_NEAR(ball.rotation - turned, 150 * std::numbers::pi / 180, 0.01) << "150 degrees a second";
  EXPECT_EQ(ball.pivot->position.y, -35) << "orbiting at full radius";
  // This run stops 0.05 s before the three seconds are up, counting the way out and the second of
  // orbit, so the next 0.1 s crosses the end.
  run(3 - 1 - frames_out / 60.0 - 0.05);
  EXPECT_FALSE(ball.duration_end);
  run(0.1);
  EXPECT_TRUE(ball.duration_end);
  // Drawing back over 28 pixels takes about 0.19 s. The ball is still there some 0.13 s after its
  // end, and gone at 0.28 s.
  run(0.08);
  EXPECT_TRUE(handle.get()) << "drawing back in";
  run(0.15);
  EXPECT_TRUE(timed_out);
  EXPECT_FALSE(handle.get());
}

TEST_F(ProjectileSpellsTest, TheSpiralCasterWaitsForTheWholeVolley) {
  SpiralBallCaster& caster = static_cast<SpiralBallCaster&>(learn("spiral_ball"));
  caster.data->set("duration", 1);
  caster.cooldown_elapsed = caster.cooldown;
  step();
  const std::vector<SpiralBall*> balls = all_of<SpiralBall>(*player);
  // The whole volley appears within a single frame.
  ASSERT_EQ(int(balls.size()), caster.max_projectiles);
  EXPECT_EQ(caster.projectiles_live, caster.max_projectiles);
  // Spread evenly around the mage.
  const double step_angle = 2 * std::numbers::pi / caster.max_projectiles;
  // The wrapped remainder is near zero when neighbouring balls stand one step apart, however many
  // full turns their rotations hold.
  EXPECT_NEAR(std::remainder(balls[1]->rotation - balls[0]->rotation - step_angle, 2 * std::numbers::pi), 0,
              0.05);
  run(1);
  EXPECT_GE(caster.cooldown_elapsed, caster.cooldown) << "no charging while balls orbit";
  // The balls draw back one second after they start, and the cap of 60 frames leaves ample time
  // for that.
  for (int i = 0; i < 60 && caster.projectiles_live > 0; ++i) step();
  EXPECT_EQ(caster.projectiles_live, 0);
  step();
  EXPECT_EQ(caster.cooldown_elapsed, 0.0) << "charging again";
  EXPECT_EQ(caster.projectiles, 0);

  // Balls that never retract keep the caster from another volley.
  caster.data->set("duration", 0);
  caster.cooldown_elapsed = caster.cooldown;
  step();
  // The cooldown is already full, so the balls still in orbit are what holds back a second volley
  // during these ten seconds.
  run(10);
  EXPECT_EQ(caster.projectiles_live, caster.max_projectiles);
  EXPECT_EQ(int(all_of<SpiralBall>(*player).size()), caster.max_projectiles);
}

TEST_F(ProjectileSpellsTest, FloorSplashesLieFlatAtTheirArea) {
  for (double area : {40.0, 10.0}) {
    // This effect stays outside the tree, since the factor is computed from its area: 40 / 200 =
    // 0.2 and 10 / 200 = 0.05.
    FloorHitEffect effect;
    effect.area = area;
    EXPECT_NEAR(effect.scale_factor(), area / 200, 1e-6);
  }
  auto* floor = global().floor_container.get();
  auto* splash = floor->add_child(std::make_unique<FloorHitEffect>());
  engine::Handle<FloorHitEffect> handle = splash;
  EXPECT_FLOAT_EQ(splash->animated_sprite->scale.y / splash->animated_sprite->scale.x, 0.6f);
  EXPECT_FLOAT_EQ(splash->animated_sprite->self_modulate.a, 0.2f);
  run(1);
  EXPECT_FALSE(handle.get()) << "gone when its animation ends";
}

TEST_F(ProjectileSpellsTest, ATrailKeepsTwentyPointsWhereTheBallPassed) {
  FireBall& ball = add(std::make_unique<FireBall>());
  ball.velocity = {300, 0};
  ball.position = {0, 50};
  // A second has far more than twenty frames, so the oldest points must have been dropped by now.
  run(1);
  const Trail& trail = *ball.trail;
  ASSERT_EQ(trail.get_point_count(), 20);
  // The ball flies to the right, so the smaller x in front shows that points run from oldest to
  // newest.
  EXPECT_LT(trail.points.front().x, trail.points.back().x);
  // The ball moves 5 pixels a frame, so the newest point may lag it by one frame.
  EXPECT_NEAR(trail.points.back().x, ball.position.x, 6.0f);
  EXPECT_EQ(trail.points.back().y, 50);
  EXPECT_EQ(trail.get_global_transform().origin, (Vec2{})) << "its points are world positions";
}

}  // namespace
}  // namespace game::test
