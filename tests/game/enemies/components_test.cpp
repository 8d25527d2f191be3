// The small components of the enemies' half: soft collision, target area, context
// steering, and the effects that enemies show.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/static_body_2d.h"
#include "src/behaviors/context_steering/context_steering.h"
#include "src/components/soft_collision/soft_collision.h"
#include "src/components/soft_collision/soft_collision_grid.h"
#include "src/components/target_area/target_area.h"
#include "src/effects/enemy_dead/dead_effect.h"
#include "src/effects/frozen/frozen_effect.h"
#include "src/enemies/projectiles/ball/ball_projectile.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace game::test {
namespace {

class ComponentsTest : public EnemyFixture {
 protected:
  // Two of these overlap at 5 pixels apart and do not at 40, which the tests below rely on when
  // they place neighbours.
  SoftCollision* soft_at(engine::Vec2 at) {
    auto* soft = entities->add_child(std::make_unique<SoftCollision>(6.0f));
    soft->position = at;
    return soft;
  }
};

// The neighbour on the right pushes by (-1, 0) and the one above by (0, 1), so the sum is (-1, 1).
// get_avoidance() returns it at length one, get_push_vector() as it is.
TEST_F(ComponentsTest, SoftCollisionPushesAwayFromNeighboursThenRestsForAShareOfThreeTenths) {
  SoftCollision* middle = soft_at({100, 100});
  soft_at({105, 100});
  soft_at({100, 95});
  step();
  EXPECT_EQ(middle->get_avoidance(), (engine::Vec2{-1, 1}).normalized());
  // Reading the push also starts the rest, so the order of these calls matters. With two
  // neighbours the rest is 0.15 s, half of the three tenths.
  EXPECT_EQ(middle->get_push_vector(), (engine::Vec2{-1, 1}));
  EXPECT_NEAR(middle->cooldown_timer->get_time_left(), 0.15, 1e-9);
  // Resting, the push fades by a tenth a call.
  EXPECT_EQ(middle->get_push_vector(), (engine::Vec2{-0.9f, 0.9f}));
  // Ten frames are about 0.167 s, just past the rest of 0.15 s, and by then the faded push must be
  // exactly zero.
  step(10);
  EXPECT_EQ(middle->push_vector, (engine::Vec2{}));
  EXPECT_FALSE(middle->is_resting());
  // Alone, nothing pushes.
  SoftCollision* alone = soft_at({300, 100});
  step();
  EXPECT_EQ(alone->get_push_vector(), (engine::Vec2{}));
  EXPECT_EQ(alone->get_avoidance(), (engine::Vec2{}));
}

TEST_F(ComponentsTest, SoftCollisionsSeeNeighboursAcrossCellsOnceButNotRestingOrGoneOnes) {
  // A body that touches four cells could meet the same neighbour in more than one of them. The
  // count of 2 shows that each is listed once.
  SoftCollision* middle = soft_at({0, 0});  // on the corner of four cells
  SoftCollision* left = soft_at({-5, -1});
  soft_at({3, 4});
  soft_at({40, 0});  // too far
  step();
  std::vector<SoftCollision*> seen;
  SoftCollisionGrid::of(tree).overlapping(*middle, seen);
  EXPECT_EQ(seen.size(), 2u);
  // Resting, it leaves the next picture; gone, it leaves this one at once.
  left->get_push_vector();
  step();
  // The vector is passed again without being cleared. The smaller count shows that overlapping()
  // replaces the old contents.
  SoftCollisionGrid::of(tree).overlapping(*middle, seen);
  EXPECT_EQ(seen.size(), 1u);
  SoftCollision* right = soft_at({5, 0});
  step();
  SoftCollisionGrid::of(tree).overlapping(*middle, seen);
  EXPECT_EQ(seen.size(), 2u);
  // No step follows, so the removed node must drop out of the grid the moment it leaves the tree,
  // or the query would return a pointer to a node that is gone.
  entities->remove_child(right);
  SoftCollisionGrid::of(tree).overlapping(*middle, seen);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ComponentsTest, TheTargetAreaCoversTheViewInsideTheMapAndListsTheEnemiesItSees) {
  // The map runs from 16 to 1616 across and from 16 to 616 down. The centre of the area stops half
  // a view inside each edge, less 30 pixels of slack: 16 + 240 - 30 = 226 on the left and 1616 -
  // 240 + 30 = 1406 on the right.
  global().map_bounds = {16, 16, 1600, 600};
  auto* area = player->add_child(std::make_unique<TargetArea>());
  step();
  EXPECT_EQ(area->half_size, (engine::Vec2{240, 135}));
  EXPECT_EQ(area->collision_shape_2d->get_half_extents(), (engine::Vec2{235, 130}));
  EXPECT_FLOAT_EQ(area->limit_left, 16 + 240 - 30);
  EXPECT_FLOAT_EQ(area->limit_right, 1616 - 240 + 30);
  EXPECT_FLOAT_EQ(area->limit_top, 16 + 135 - 30);
  EXPECT_FLOAT_EQ(area->limit_bottom, 616 - 135 + 30);
  struct Case {
    engine::Vec2 player_at, area_at;
  };
  // The first player position lies inside the limits and is followed exactly. The others lie
  // beyond the top left and bottom right, so the area stays at (226, 121) and (1406, 511) although
  // its parent moves on.
  const Case cases[] = {{{400, 300}, {400, 300}}, {{10, 10}, {226, 121}}, {{1900, 700}, {1406, 511}}};
  for (const Case& c : cases) {
    player->position = c.player_at;
    step();
    EXPECT_EQ(area->get_global_position(), c.area_at);
  }

  player->position = {400, 300};
  // The shape reaches 235 pixels to each side. From x 400 the bat at 450 is inside and the one at
  // 1100 is not; from x 1000 it is the other way round.
  TargetBase* seen = spawn("src/enemies/bat/bat", {450, 300});
  TargetBase* unseen = spawn("src/enemies/bat/bat", {1100, 300});
  finish_spawning();
  EXPECT_TRUE(seen->is_in_group("targets"));
  EXPECT_FALSE(unseen->is_in_group("targets"));
  player->position = {1000, 300};
  step(2);
  EXPECT_FALSE(seen->is_in_group("targets"));
  EXPECT_TRUE(unseen->is_in_group("targets"));
}

// A steered node with a target.
class Seeker : public engine::Node2D, public SteeringParent {
 public:
  Seeker() : engine::Node2D("seeker") {}
  engine::Node2D* get_steering_target() const override { return target.get(); }
  engine::Handle<engine::Node2D> target;
};

// The three phases of steering are called by hand, with no step between them, so that interest and
// danger can be read, and danger changed, before a direction is chosen.
TEST_F(ComponentsTest, ContextSteeringWeighsBlockedRaysByWhatBlocksThemAndTurnsAwayFromThem) {
  // An enemy 20 pixels below the seeker and a wall 20 pixels to its right.
  TargetBase* enemy = spawn("src/enemies/skeleton/skeleton", {100, 120});
  finish_spawning();
  enemy->set_physics_process(false);
  auto* wall = entities->add_child(std::make_unique<engine::StaticBody2D>("wall"));
  wall->position = {125, 100};
  wall->add_child(engine::CollisionShape2D::rectangle({5, 5}));
  auto* seeker = entities->add_child(std::make_unique<Seeker>());
  seeker->position = {100, 100};
  seeker->target = player;
  auto steering_made = std::make_unique<ContextSteering>();
  // The shift binds tighter than the or, so the mask is bit 0 plus the bit of the enemy_hurt
  // layer.
  steering_made->area_2d->set_collision_mask(1u | 1u << global().get_layer("enemy_hurt"));
  steering_made->debug = false;
  ContextSteering* steering = seeker->add_child(std::move(steering_made));

  steering->set_interest();
  steering->set_danger();
  ASSERT_EQ(steering->ray_directions.size(), 8u);
  // Rays go round in eighths from the right, so 0 is right, 2 down and 4 left. Danger is a weight
  // over the distance to the hit: 10 for a wall, whose near face is at 125 - 5 = 120, 20 pixels
  // away, and 5 for a hurt box.
  EXPECT_NEAR(steering->danger[0], 10.0 / 20.0, 0.01) << "a wall";
  // The hurt box reaches up to 13 pixels above the enemy's feet.
  EXPECT_NEAR(steering->danger[2], 5.0 / 6.0, 0.2) << "an enemy's hurt box";
  EXPECT_EQ(steering->danger[4], 0.0f);
  EXPECT_GT(steering->interest[0], 0.0f) << "the player lies to the right and below";
  EXPECT_EQ(steering->interest[4], 0.0f);
  // A blocked ray gives up its pull and pushes back, so the choice turns off the wall.
  steering->choose_direction();
  const engine::Vec2 around = steering->chosen_dir;
  // Clearing the danger by hand and choosing again gives the direction for the same interest
  // without obstacles, as a measure for the first choice.
  std::fill(steering->danger.begin(), steering->danger.end(), 0.0f);
  steering->choose_direction();
  const engine::Vec2 straight = steering->chosen_dir;
  EXPECT_NEAR(around.length(), 1.0f, 1e-5);
  // The dot product with ray 0 tells how far a choice leans to the right, where the wall is.
  EXPECT_LT(around.dot(steering->ray_directions[0]), straight.dot(steering->ray_directions[0]));

  // Without those obstacles it heads for the target.
  entities->remove_child(wall);
  entities->remove_child(enemy);
  const float start = (player->position - seeker->position).length();
  step(60);
  EXPECT_LT((player->position - seeker->position).length(), start - 15.0f);
}

TEST_F(ComponentsTest, EachDeathBurstKeepsItsOwnColourAndGoesWhenItsTimerEnds) {
  const engine::Color red = *engine::Color::parse("#b8303a"), lime = *engine::Color::parse("#98d058");
  // Both bursts are alive together, so a colour kept in something they share would make the first
  // one lime as well.
  global().add_dead_effect({10, 10}, red);
  global().add_dead_effect({20, 10}, lime);
  std::vector<engine::Handle<DeadEffect>> bursts;
  for (const auto& child : main->get_children()) {
    if (auto* burst = dynamic_cast<DeadEffect*>(child.get())) bursts.push_back(burst);
  }
  ASSERT_EQ(bursts.size(), 2u);
  step();
  EXPECT_EQ(bursts[0]->particles_2d->color, red);
  EXPECT_EQ(bursts[1]->particles_2d->color, lime);
  EXPECT_GT(bursts[0]->particles_2d->get_alive_count(), 0);
  // With the step above this makes 62 frames, a little over a second, by which time both handles
  // must be empty.
  step(61);
  EXPECT_FALSE(bursts[0]);
  EXPECT_FALSE(bursts[1]);
}

TEST_F(ComponentsTest, TheFrozenShellFitsTheBodyItCovers) {
  struct Case {
    const char* scene;
    float shell_height;
  };
  const Case cases[] = {{"src/enemies/bat/bat", 16}, {"src/enemies/mini_bosses/jelly_king/jelly_king", 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    TargetBase* body = spawn(c.scene, {100, 100});
    // create_frozen_effect() is given no size, so the shell can find its fit only from the body it
    // is added to.
    body->add_child(global().create_frozen_effect());
    auto* shell = body->get_node_as<FrozenEffect>("frozen_effect");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->animated_sprite->frames->find("default")->frames[0].region.size.y, c.shell_height);
  }
}

TEST_F(ComponentsTest, AnEnemyBallEndsAtAWall) {
  auto* wall = entities->add_child(std::make_unique<engine::StaticBody2D>("wall"));
  wall->position = {150, 40};
  wall->add_child(engine::CollisionShape2D::rectangle({5, 20}));
  std::unique_ptr<BallProjectile> made = BallProjectile::make();
  // The wall's near face is at x 145, about 45 pixels ahead, which the ball covers in some 12
  // frames at 220 pixels a second. The height of 40 keeps it well clear of the player at y 135.
  made->position = {100, 40};
  made->velocity = {220, 0};
  engine::Handle<BallProjectile> ball = entities->add_child(std::move(made));
  step(30);
  EXPECT_FALSE(ball);
}

}  // namespace
}  // namespace game::test
