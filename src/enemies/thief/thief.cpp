/*
 * An enemy that keeps a list of the drops it takes and gives them back when it dies. `pick`
 * appends to `collected_drops`; `die` pairs that list by index with the points from
 * `scatter_positions`, then leaves the rest of the death to TargetBase.
 */
#include "src/enemies/thief/thief.h"

#include <algorithm>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "src/components/drop/drop.h"
#include "src/components/hit_box/hit_box.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game {

namespace {

const EnemyPreset THIEF_PRESET{
    .id = "thief",
    .sheet = "assets/sprites/enemies/thief.json",
    .base_color = *engine::Color::parse("#46b8a6"),
};

const engine::SceneRegistration kThiefScene{"src/enemies/thief/thief",
                                            [] { return Thief::make(THIEF_PRESET); }};

}  // namespace

std::unique_ptr<Thief> Thief::make(const EnemyPreset& preset) {
  return std::make_unique<Thief>(preset);
}

Thief::Thief(const EnemyPreset& preset) : TargetBase(preset) {}

void Thief::_ready() {
  TargetBase::_ready();
  // No contact damage, whatever behaviours its record lists.
  if (HitBox* contact = hit_box.get()) contact->queue_free();
  // The node is only queued for freeing, so the handle is emptied now and the spawn glow's handler
  // finds no hit box to switch on.
  hit_box.reset();
}

bool Thief::pick(engine::Node& drop_node) {
  const auto* drop = dynamic_cast<const Drop*>(&drop_node);
  // The position stays at its default until `die` fills it in.
  collected_drops.push_back({drop ? drop->id : std::string(), drop ? drop->texture : std::string(), {}});
  return true;
}

std::vector<engine::Vec2> Thief::scatter_positions(size_t n, engine::Vec2 center) {
  std::vector<engine::Vec2> positions;
  if (n == 0) return positions;
  positions.push_back(center);
  // For n = 20: one drop at the centre, 6 at radius 20, then min(12, 20 - 7) = 12 at radius 40,
  // and the last min(24, 20 - 19) = 1 at radius 60. The next size is min(2, 0) = 0, which ends the
  // loop.
  size_t ring_size = std::min(n - 1, size_t(FIRST_RING_SIZE));
  float radius = RING_STEP;
  while (ring_size > 0) {
    // Each ring gets its own random turn, with its drops evenly spaced from there.
    const double start = double(engine::rng().randi_range(0, 359));
    const double step = 360.0 / double(ring_size);
    for (size_t k = 0; k < ring_size; ++k) {
      const double degrees = start + step * double(k);
      positions.push_back(center +
                          engine::Vec2::from_angle(float(degrees * std::numbers::pi / 180.0)) * radius);
    }
    ring_size = std::min(ring_size * 2, n - positions.size());
    radius += RING_STEP;
  }
  return positions;
}

void Thief::die(bool emit) {
  // Tested here as well as in the base, because the loot falls before the base is called and a
  // second call would drop it again.
  if (state == STATES::DEAD) return;
  Global& hub = global();
  const std::vector<engine::Vec2> positions =
      scatter_positions(collected_drops.size(), get_global_position());
  for (size_t i = 0; i < positions.size(); ++i) {
    if (!hub.map_bounds.has_point(positions[i])) continue;
    CollectedDrop& drop = collected_drops[i];
    drop.position = positions[i];
    hub.add_drop(Drop::make(drop.id, drop.texture, drop.position));
  }
  TargetBase::die(emit);
}

}  // namespace game
