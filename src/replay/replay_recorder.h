#pragma once
// Records every run into a replay. A recording starts when a game scene is made
// outside one (a new run or a continue, from the menu or the command line): it seeds
// the random numbers afresh and notes what the run starts from. Reloads of the game
// scene (restart, continue after a death) stay in the same recording. It ends when the
// game leaves the game scene or the recorder goes, and is then written: to the file
// named for it, or into the replay folder, which keeps the newest ten.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "src/replay/replay.h"

namespace game {

class ReplayRecorder {
 public:
  // `first_seed` seeds the first recording (a seed from the command line); later ones
  // draw theirs. `first_path` names the first recording's file instead of the folder.
  ReplayRecorder(engine::SceneTree& tree, engine::Input& input, std::optional<uint64_t> first_seed = {},
                 std::filesystem::path first_path = {});
  // Ends and writes a recording in progress.
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // The recorder made last and still alive; null when none records.
  static ReplayRecorder* current();

  // A game scene is about to be made: starts a recording unless one is going on.
  void game_scene_made();
  // While held, nothing is recorded (a replay is playing).
  void set_held(bool held) { held_ = held; }
  bool is_recording() const { return recording_; }
  bool is_held() const { return held_; }
  // The file name in the replay folder of the recording in progress; empty when none is
  // in progress or it goes to the file named for it.
  std::string recording_name() const;
  // Ends the recording and writes it; false when nothing was recorded or writing failed.
  bool finish();
  // Where the last recording went.
  const std::filesystem::path& last_path() const { return last_path_; }

 private:
  void _on_event_taken(const engine::InputEvent& event);
  void _on_frame_started();
  void _on_frame_ended();

  engine::SceneTree& tree_;
  engine::Input& input_;
  std::optional<uint64_t> next_seed_;
  std::filesystem::path next_path_;
  std::filesystem::path path_;
  std::filesystem::path last_path_;
  Replay replay_;
  std::vector<engine::InputEvent> events_;
  double start_time_ = 0.0;
  int64_t next_check_second_ = 1;
  bool in_folder_ = false;
  bool recording_ = false;
  bool collecting_ = false;
  bool held_ = false;
  engine::ScopedConnection event_connection_;
  engine::ScopedConnection start_connection_;
  engine::ScopedConnection end_connection_;
  ReplayRecorder* previous_;
};

}  // namespace game
