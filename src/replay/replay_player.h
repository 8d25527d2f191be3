#pragma once
// Plays a replay back: sets the run up as its recording found it (seed, difficulty,
// slot data, settings, input source), enters the game scene, hands the game each
// frame's recorded length and input instead of the platform's, and compares the run's
// state with the recording's hash at every check. The player's settings and saves are
// left alone: the run keeps its writes in memory, and they come back when it ends.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/value_json.h"
#include "engine/input/input.h"
#include "src/replay/replay.h"

namespace game {

class ReplayPlayer {
 public:
  ReplayPlayer(engine::SceneTree& tree, engine::Input& input, Replay replay);
  // Gives back the player's settings, saves and input, also when stopped early.
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Enters the game scene the way the recording's was made: before a frame (now, before
  // the first frame of a program; before the next one, `from_inside_game`), or at the
  // end of a frame (this one; for a program, its first frame, which the replay does
  // not count: see `Replay::frames_to_play`).
  void start(bool from_inside_game = false);

  // The player playing a replay now; null when none plays.
  static const ReplayPlayer* current();

  const Replay& replay() const { return replay_; }
  // The name of the replay's file in the replay folder, when it came from there.
  void set_file_name(std::string name) { file_name_ = std::move(name); }
  const std::string& file_name() const { return file_name_; }
  size_t frame_count() const { return replay_.frames.size(); }
  bool is_finished() const { return finished_; }
  // The first frame whose state differed from the recording's; none while in step.
  std::optional<uint64_t> out_of_step_frame() const { return out_of_step_frame_; }
  size_t checks_passed() const { return checks_passed_; }
  // "Replay stayed in step (...)", "Replay went out of step at ..." or, stopped before
  // its end, "Replay stopped at frame ..., in step so far (...)".
  std::string verdict() const;

  // After the last recorded frame; the player's own settings and saves are back.
  engine::Signal<> finished;

 private:
  void enter();
  void restore();
  double _frame_length(double platform_delta);
  void _on_frame_ended();
  void queue_events(size_t frame);

  engine::SceneTree& tree_;
  engine::Input& input_;
  Replay replay_;
  std::string file_name_;
  engine::Value own_settings_;
  engine::Value own_saves_;
  int own_slot_ = 0;
  size_t frame_ = 0;
  size_t next_check_ = 0;
  size_t checks_passed_ = 0;
  std::optional<uint64_t> out_of_step_frame_;
  bool entered_ = false;
  // Between entering and the first played frame (the rest of the frame it entered in).
  bool waiting_ = false;
  bool finished_ = false;
  engine::ScopedConnection start_connection_;
  engine::ScopedConnection end_connection_;
};

}  // namespace game
