#pragma once
// Watches a run from outside the scene: the time each frame takes (its update and its
// drawing), the most enemies alive at once, the wave of the first death; and writes the
// summary line a headless run ends with.

#include <chrono>
#include <optional>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/value.h"

namespace game {

class RunMonitor {
 public:
  // Frames are timed from the tree's frame start to `end_frame`.
  explicit RunMonitor(engine::SceneTree& tree);

  // After the frame is drawn (or stepped, when nothing draws).
  void end_frame();

  // frames, seconds, wave_index, kills, level, coins, player_alive, enemies_alive,
  // max_enemies_alive, deaths, first_death_wave, first_death_seconds, difficulty, mean_frame_ms,
  // worst_frame_ms.
  engine::Value summary() const;

 private:
  void _on_player_deaded();

  engine::SceneTree& tree_;
  engine::ScopedConnection frame_started_;
  engine::ScopedConnection deaded_;
  std::chrono::steady_clock::time_point start_;
  bool timing_ = false;
  int64_t frames_ = 0;
  double total_ms_ = 0.0;
  double worst_ms_ = 0.0;
  int max_enemies_alive_ = 0;
  // The wave (numbered from 1) in which the player first died, and when.
  std::optional<int> first_death_wave_;
  double first_death_seconds_ = 0.0;
};

}  // namespace game
