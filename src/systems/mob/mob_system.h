#pragma once
// The wave spawner ("mob_system" of the game scene). Once a second it works through the
// current wave plan: it brings enemies in small batches under a living-enemy cap that
// grows with each event, waits for the field to clear after the last event, announces
// the completed wave, rests three ticks and starts the next one. Batches come on a ring
// around the player, or anywhere on the map on the hard difficulty; enemies left far
// behind are brought back while nothing is on screen. The plan list grows by 100
// generated waves whenever the run reaches its end, so waves never run out.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/math/rect2.h"
#include "src/core/wave_progress.h"
#include "src/systems/mob/spawn_id_scene.h"
#include "src/systems/mob/waves_data.h"

namespace engine {
class Random;
}

namespace game {

class MobSystem : public engine::Node, public WaveProgress {
 public:
  enum class SPAWN_MODES { CIRCLE, MAP_BOUNDS };

  static constexpr float RELOCATE_DISTANCE = 600.0f;
  // Relocation comes on the tick after this many in a row with nothing on screen.
  static constexpr int RELOCATE_DELAY = 5;
  static constexpr int NEXT_WAVE_TICKS = 3;
  static constexpr int MAX_ENEMIES_ALIVE = 200;
  // Plans made at a time past the file's: a few, since making a hundred at once held
  // up the run's first frame for milliseconds; more follow as the run nears the end.
  static constexpr int GENERATE_SIZE = 10;
  static constexpr float RING_MIN_RADIUS = 150.0f;
  static constexpr float RING_MAX_RADIUS = 200.0f;
  static constexpr int PLACE_ATTEMPTS = 20;
  static constexpr float RING_RETRY_STEP = 20.0f;
  static constexpr float RING_MIN_DISTANCE = 100.0f;
  static constexpr float MAP_MIN_DISTANCE = 20.0f;
  static constexpr float MAP_BORDER = 32.0f;

  MobSystem();

  // The number of waves completed so far; the current wave's index. Set from the save
  // slot before `start` when a run is continued.
  int wave_index = 0;
  int get_wave_index() const override { return wave_index; }
  void set_wave_index(int index) override { wave_index = index; }
  int wave_event_index = 0;
  // Loaded when the node enters the scene; spawn entries count their `size` down.
  WavePlans waves;
  double spawn_interval = 1.0;
  SPAWN_MODES spawn_mode = SPAWN_MODES::CIRCLE;
  int max_enemies_alive_increase = 1;
  int next_wave_timer = 0;
  int respawn_enemies_timer = 0;
  // Where the plans are read from.
  std::filesystem::path plan_file = WavesData::plan_file();
  // The scene of each spawn id.
  SpawnIdScene spawn_scenes = spawn_id_scene();
  // Points where nothing may be placed (the map's walls and obstacles); none when empty.
  std::function<bool(engine::Vec2)> is_blocked;

  engine::Timer* waves_spawn_timer;

  // Begins the ticks at event 0 of wave `wave_index`, in the difficulty's spawn mode.
  void start();
  // One spawn tick (the timer's timeout).
  void _on_waves_spawn_timer_timeout();

  // The living-enemy cap of the current wave at the current event.
  int get_max_enemies_alive() const;
  // A batch drawn for an event with `size` left and `room` free places under the cap.
  static int draw_batch_size(double min_spawn_size, double max_spawn_size, double size, int room,
                             engine::Random& random);

  // Makes the batches' enemies, places them all together and hands them to the entity
  // container (they enter the scene at the end of the frame).
  void spawn(const std::vector<engine::Value>& batches, SPAWN_MODES mode);
  // On a ring of 150 to 200 pixels around the player, evenly spread, bunched around
  // the ones already placed where the ring leaves the map.
  void set_nodes_position_by_circle(const std::vector<engine::Node2D*>& nodes);
  // Anywhere on the map, away from the player.
  void set_nodes_position_by_map_bounds(const std::vector<engine::Node2D*>& nodes);
  // Brings enemies 600 pixels or more from the player back on a ring (never the boss).
  void relocate_far_enemies();

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;

 private:
  // Where placements centre and keep away from; nothing when there is no player.
  bool player_position(engine::Vec2& out) const;
  bool placeable(engine::Vec2 point) const;
  void complete_wave();
};

}  // namespace game
