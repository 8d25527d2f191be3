/*
 * Runs the stress scenario on plain vectors and times it. run_flat builds a FlatWorld, ticks it
 * through a warm-up whose counts are thrown away, then times further ticks. A tick replaces the
 * dead, moves everything, rebuilds the grid from the new positions and only then looks for hits,
 * so these steps must keep their order. Placing and launching draw from one random generator, so a
 * seed fixes the whole sequence.
 */
#include "bench/stress/flat_stress.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/math/vec2.h"

namespace stress {
namespace {

using engine::Vec2;

constexpr float CELL = 32.0f;
// 2000 / 32 is 62.5, cut to 62; the extra cell covers the remaining half, giving 63 a side.
constexpr int CELLS = int(WORLD_SIZE / CELL) + 1;

struct Enemy {
  Vec2 position;
  int health;
};

struct Projectile {
  Vec2 position;
  Vec2 velocity;
  int ticks_left;
};

class FlatWorld {
 public:
  FlatWorld(int enemies, uint64_t seed) : wanted_projectiles_(projectiles_for(enemies)), random_(seed) {
    enemies_.resize(size_t(enemies));
    for (Enemy& e : enemies_) e = {random_place(), ENEMY_HEALTH};
    // One entry more than there are cells: a cell's enemies end where the next cell's begin, and
    // the last cell needs that bound too.
    cell_start_.resize(size_t(CELLS * CELLS + 1));
  }

  void tick(StressStats& stats) {
    const float dt = float(engine::SceneTree::PHYSICS_DELTA);
    // Replacements for what went in the last tick.
    for (Enemy& e : enemies_) {
      // The dead enemy's slot is reused, so the vector keeps its size.
      if (e.health <= 0) e = {random_place(), ENEMY_HEALTH};
    }
    std::erase_if(projectiles_, [](const Projectile& p) { return p.ticks_left <= 0; });
    while (int(projectiles_.size()) < wanted_projectiles_) launch();

    // Angular speed is speed over radius: 60 / 200 gives 0.3 radians a second.
    angle_ += dt * PLAYER_SPEED / PLAYER_ORBIT;
    player_ = Vec2{WORLD_SIZE / 2, WORLD_SIZE / 2} + Vec2::from_angle(angle_) * PLAYER_ORBIT;
    for (Enemy& e : enemies_) {
      e.position += e.position.direction_to(player_) * (ENEMY_SPEED * dt);
      // The clamp stands in for the walls, holding centres between 6 and 1994.
      e.position.x = std::clamp(e.position.x, ENEMY_RADIUS, WORLD_SIZE - ENEMY_RADIUS);
      e.position.y = std::clamp(e.position.y, ENEMY_RADIUS, WORLD_SIZE - ENEMY_RADIUS);
    }
    for (Projectile& p : projectiles_) {
      p.position += p.velocity * dt;
      --p.ticks_left;
    }
    build_grid();
    const float reach = PROJECTILE_RADIUS + HURT_RADIUS;
    for (Projectile& p : projectiles_) {
      if (p.ticks_left <= 0) continue;  // its life ended in this tick
      // The reach is 13, so the searched square is 26 wide, less than a cell, and touches at most
      // two cells per axis. At x = 40 it spans 27 to 53, cells 0 and 1.
      const int x0 = cell_of(p.position.x - reach), x1 = cell_of(p.position.x + reach);
      const int y0 = cell_of(p.position.y - reach), y1 = cell_of(p.position.y + reach);
      bool hit = false;
      for (int cy = y0; cy <= y1 && !hit; ++cy) {
        for (int cx = x0; cx <= x1 && !hit; ++cx) {
          const int c = cy * CELLS + cx;
          for (uint32_t i = cell_start_[size_t(c)]; i < cell_start_[size_t(c) + 1] && !hit; ++i) {
            Enemy& e = enemies_[order_[i]];
            // Enemies killed earlier in this tick are still in the grid, so their health is
            // checked before they can take another hit.
            if (e.health <= 0 || e.position.distance_squared_to(p.position) >= reach * reach) continue;
            e.health -= PROJECTILE_DAMAGE;
            ++stats.hits;
            if (e.health <= 0) ++stats.kills;
            hit = true;
          }
        }
      }
      // Marks the projectile as spent; the next tick erases it and launches another.
      if (hit) p.ticks_left = 0;
    }
  }

  int live_enemies() const { return int(enemies_.size()); }
  int live_projectiles() const { return int(projectiles_.size()); }

 private:
  // Places outside the world fall into the edge cells, so a projectile that has flown out still
  // gets a valid index: -10 gives cell 0, 2100 gives 62.
  static int cell_of(float v) { return std::clamp(int(std::floor(v / CELL)), 0, CELLS - 1); }

  Vec2 random_place() {
    const float x = float(random_.randf_range(SPAWN_MIN, SPAWN_MAX));
    const float y = float(random_.randf_range(SPAWN_MIN, SPAWN_MAX));
    return {x, y};
  }

  void launch() {
    const float angle = float(random_.randf_range(0.0, 2.0 * std::numbers::pi));
    projectiles_.push_back({player_, Vec2::from_angle(angle) * PROJECTILE_SPEED, PROJECTILE_LIFE_TICKS});
  }

  // Enemies sorted by cell (counting sort), so that each cell's enemies lie together.
  void build_grid() {
    std::fill(cell_start_.begin(), cell_start_.end(), 0u);
    cells_.resize(enemies_.size());
    for (size_t i = 0; i < enemies_.size(); ++i) {
      cells_[i] = cell_of(enemies_[i].position.y) * CELLS + cell_of(enemies_[i].position.x);
      // Counting one entry ahead lets the running sum below turn counts into start offsets. Cells
      // holding 2, 0 and 3 enemies give 0, 2, 0, 3 and then 0, 2, 2, 5.
      ++cell_start_[size_t(cells_[i]) + 1];
    }
    for (size_t c = 1; c < cell_start_.size(); ++c) cell_start_[c] += cell_start_[c - 1];
    order_.resize(enemies_.size());
    // Filling order_ moves the offsets along, so it works on a copy; tick still needs the starts
    // in cell_start_.
    cursor_.assign(cell_start_.begin(), cell_start_.end() - 1);
    for (size_t i = 0; i < enemies_.size(); ++i) order_[cursor_[size_t(cells_[i])]++] = uint32_t(i);
  }

  int wanted_projectiles_;
  engine::Random random_;
  float angle_ = 0.0f;
  Vec2 player_{WORLD_SIZE / 2 + PLAYER_ORBIT, WORLD_SIZE / 2};
  std::vector<Enemy> enemies_;
  std::vector<Projectile> projectiles_;
  std::vector<int> cells_;
  std::vector<uint32_t> order_;
  std::vector<uint32_t> cell_start_;
  std::vector<uint32_t> cursor_;
};

}  // namespace

FlatResult run_flat(int enemies, int warm_up_frames, int timed_frames, uint64_t seed) {
  FlatWorld world(enemies, seed);
  StressStats warm_up;
  for (int i = 0; i < warm_up_frames; ++i) world.tick(warm_up);
  FlatResult result;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < timed_frames; ++i) world.tick(result.stats);
  const auto end = std::chrono::steady_clock::now();
  result.ms_per_frame = std::chrono::duration<double, std::milli>(end - start).count() / timed_frames;
  result.live_enemies = world.live_enemies();
  result.live_projectiles = world.live_projectiles();
  return result;
}

}  // namespace stress
