#pragma once
// Watches a run from outside the scene: the time each frame takes (its update and its
// drawing), the most enemies alive at once, the wave of the first death, when the
// first kill, each level and each wave's end came; and writes the summary line a
// headless run ends with.

#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/value_json.h"
#include "src/main/slow_frame_log.h"

namespace game {

class RunMonitor {
 public:
  // Frames are timed from the tree's frame start to `end_frame`; those over
  // `slow_frame_ms` (when above 0) are written to stderr with what took their time.
  explicit RunMonitor(engine::SceneTree& tree, double slow_frame_ms = 0.0);

  // After the frame is drawn (or stepped, when nothing draws).
  void end_frame();

  // frames, seconds, wave_index, kills, level, coins, player_alive, enemies_alive,
  // max_enemies_alive, deaths, first_death_wave, first_death_seconds, difficulty, mean_frame_ms,
  // worst_frame_ms, worst_frame_ms_after_1s (the worst once the first second of the run
  // is over: the start's loading is out of it); and on the play clock (seconds of
  // unpaused play since the mage first appeared): first_kill_seconds, kills_at_60_seconds,
  // level_seconds (when levels 2, 3, ... were reached), wave_end_seconds (when waves 1,
  // 2, ... were cleared) and wave_seconds (how long each took from its start, or its
  // restart after a death).
  engine::Value summary() const;

 private:
  void _on_player_deaded();
  void _on_player_spawned();
  void _on_enemy_died();
  void _on_player_level_changed();
  void _on_mob_wave_completed();

  engine::SceneTree& tree_;
  engine::ScopedConnection frame_started_;
  engine::ScopedConnection deaded_;
  engine::ScopedConnection spawned_;
  engine::ScopedConnection enemy_died_;
  engine::ScopedConnection level_changed_;
  engine::ScopedConnection wave_completed_;
  std::chrono::steady_clock::time_point start_;
  double start_cpu_ms_ = 0.0;
  std::unique_ptr<SlowFrameLog> slow_frames_;
  bool timing_ = false;
  int64_t frames_ = 0;
  double total_ms_ = 0.0;
  double worst_ms_ = 0.0;
  double worst_after_first_second_ms_ = 0.0;
  int max_enemies_alive_ = 0;
  // The wave (numbered from 1) in which the player first died, and when.
  std::optional<int> first_death_wave_;
  double first_death_seconds_ = 0.0;

  // The play clock runs from the first appearance of the mage, and only unpaused.
  bool playing_ = false;
  double play_seconds_ = 0.0;
  double last_tree_time_ = 0.0;
  std::optional<double> first_kill_seconds_;
  int kills_at_60_seconds_ = 0;
  int level_ = 1;
  engine::Value level_seconds_ = engine::Value::array();
  engine::Value wave_end_seconds_ = engine::Value::array();
  engine::Value wave_seconds_ = engine::Value::array();
  double wave_start_seconds_ = 0.0;
};

}  // namespace game
