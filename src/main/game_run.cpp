#include "src/main/game_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/scene_registry.h"
#include "engine/io/background_writes.h"
#include "engine/io/json.h"
#include "engine/platform/system.h"
#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/main/bot_player.h"
#include "src/main/run_start.h"

namespace game {

GameRun::GameRun(engine::SceneTree& tree, engine::Input& input, const CommandLine& options, bool with_sound,
                 std::optional<Replay> replay)
    : tree_(tree), input_(input), options_(options), replay_(std::move(replay)), headless_(options.headless) {
  if (with_sound) audio_.open_device();
  // Saves wait on the disk: they are written beside the frames.
  engine::set_background_writes(true);
  ServicesOptions services;
  services.user_dir = options_.user_dir;
  services.seed = options_.seed;
  services.platform = &platform_;
  services_ = std::make_unique<Services>(tree_, std::move(services));
  recorder_ = std::make_unique<ReplayRecorder>(tree_, input_, options_.seed, options_.record);
  last_frame_ = std::chrono::steady_clock::now();
}

GameRun::~GameRun() {
  monitor_.reset();
  // The run's end is written before the scene goes.
  recorder_.reset();
  replay_player_.reset();
  // The scene and the bot use the game-wide objects: they go first.
  engine::Node* root = tree_.get_root();
  if (engine::Node* scene = tree_.get_current_scene()) root->remove_child(scene);
  if (engine::Node* bot = root->find_child("bot_player")) root->remove_child(bot);
  // The saves on their way are written before the save data goes.
  engine::set_background_writes(false);
  services_.reset();
}

bool GameRun::start(std::string& error) {
  // The first save would wait for its key in the middle of a run.
  persistent().prepare_key();
  if (replay_) {
    if (replay_->game_version != engine::version_name()) {
      std::fprintf(stderr, "Replay made by version %s, this is %s: it may go out of step\n",
                   replay_->game_version.c_str(), std::string(engine::version_name()).c_str());
    }
    replay_player_ = std::make_unique<ReplayPlayer>(tree_, input_, std::move(*replay_));
    replay_player_->set_file_name(std::filesystem::path(options_.replay).filename().string());
    replay_.reset();
    replay_player_->start();
    monitor_ = std::make_unique<RunMonitor>(tree_, options_.slow_frame_ms);
    return true;
  }
  const std::string first_scene = !options_.scene.empty()   ? options_.scene
                                  : options_.asks_for_run() ? std::string()
                                                            : std::string(Global::menu_screen_scene);
  if (!first_scene.empty()) {
    std::unique_ptr<engine::Node> scene = engine::instantiate_scene(first_scene);
    if (!scene) {
      error = "Scene not found: " + first_scene;
      return false;
    }
    tree_.set_current_scene(std::move(scene), engine::scene_factory(first_scene));
    return true;
  }
  if (!begin_run(tree_, options_, error)) return false;
  monitor_ = std::make_unique<RunMonitor>(tree_, options_.slow_frame_ms);
  if (options_.bot != BotMode::NONE) tree_.get_root()->add_child(std::make_unique<BotPlayer>(options_.bot));
  return true;
}

void GameRun::end_frame() {
  // The mixer follows the frames: fixed ones headless, the real clock in a window.
  const auto now = std::chrono::steady_clock::now();
  const double real = std::chrono::duration<double>(now - last_frame_).count();
  last_frame_ = now;
  audio_.update(headless_ ? engine::SceneTree::PHYSICS_DELTA : std::min(real, 0.1));
  if (engine::run_background_write_failures()) global().show_save_notices();
  if (monitor_) monitor_->end_frame();
}

std::string GameRun::summary_line(int64_t frames) const {
  if (!monitor_) return engine::to_json_text(engine::Value{{"frames", frames}}, false);
  return engine::to_json_text(monitor_->summary(), false);
}

}  // namespace game
