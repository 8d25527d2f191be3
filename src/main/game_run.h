#pragma once
// Everything a run of the program needs beside the engine: the platform link, the
// game-wide objects, the mixer's clock, the replay recorder, the first scene (a run of
// the game, a replay played back, or a scene named on the command line), the bot when
// one plays, and the run's monitor. Made once
// the window or the headless renderer exists; gone before the tree.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "src/core/engine_platform_link.h"
#include "src/core/services.h"
#include "src/main/command_line.h"
#include "src/main/run_monitor.h"
#include "src/replay/replay_player.h"
#include "src/replay/replay_recorder.h"

namespace game {

class GameRun {
 public:
  // With a replay, the first scene is its run played back.
  GameRun(engine::SceneTree& tree, engine::Input& input, const CommandLine& options, bool with_sound,
          std::optional<Replay> replay = std::nullopt);
  ~GameRun();

  // Enters the first scene; false, with `error`, when it cannot.
  bool start(std::string& error);
  // Once a frame, after it is drawn.
  void end_frame();
  // The JSON line a run ends with: the run's summary, or only the frames for a scene.
  std::string summary_line(int64_t frames) const;
  // The replay being played; null for a run of the player's.
  const ReplayPlayer* replay_player() const { return replay_player_.get(); }

 private:
  engine::SceneTree& tree_;
  engine::Input& input_;
  CommandLine options_;
  engine::AudioServer audio_;
  EnginePlatformLink platform_;
  std::unique_ptr<Services> services_;
  std::optional<Replay> replay_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::unique_ptr<ReplayPlayer> replay_player_;
  std::unique_ptr<RunMonitor> monitor_;
  std::chrono::steady_clock::time_point last_frame_;
  bool headless_;
};

}  // namespace game
