#include "src/replay/replay_recorder.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/platform/system.h"
#include "src/core/game_scene.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/core/persistent.h"
#include "src/core/replay_store.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/replay/run_state_hash.h"

namespace game {

namespace {
ReplayRecorder* g_recorder = nullptr;
}  // namespace

ReplayRecorder::ReplayRecorder(engine::SceneTree& tree, engine::Input& input,
                               std::optional<uint64_t> first_seed, std::filesystem::path first_path)
    : tree_(tree),
      input_(input),
      next_seed_(first_seed),
      next_path_(std::move(first_path)),
      previous_(g_recorder) {
  event_connection_ = input_.event_taken.connect([this](const engine::InputEvent& e) { _on_event_taken(e); });
  start_connection_ = tree_.frame_started.connect([this] { _on_frame_started(); });
  end_connection_ = tree_.frame_ended.connect([this] { _on_frame_ended(); });
  g_recorder = this;
}

ReplayRecorder::~ReplayRecorder() {
  finish();
  if (g_recorder == this) g_recorder = previous_;
}

ReplayRecorder* ReplayRecorder::current() {
  return g_recorder;
}

void ReplayRecorder::game_scene_made() {
  if (recording_ || held_) return;
  // The run's own seed, so that what the menu drew before does not matter.
  const uint64_t seed =
      next_seed_ ? *next_seed_ : uint64_t(engine::rng().next_u32()) << 32 | engine::rng().next_u32();
  next_seed_.reset();
  engine::rng().set_seed(seed);
  // Keys held into the run would be missing from its recording: the run starts with none,
  // and with the world running, as its replay will.
  input_.release_all();
  Global& hub = global();
  if (tree_.is_paused()) hub.set_paused(false);

  const Persistent& store = persistent();
  replay_ = Replay{};
  replay_.game_version = std::string(engine::version_name());
  replay_.seed = seed;
  replay_.difficulty = int(hub.session.difficulty);
  replay_.slot = store.current_slot_index;
  replay_.slot_data = store.get_slot_data(store.current_slot_index);
  replay_.continued = hub.session.use_persistent_data;
  replay_.screen = engine::current_screen_size();
  replay_.input_source = int(input_source().source);
  replay_.controller_device = hub.session.controller_device;
  replay_.has_touchscreen = hub.has_touchscreen;
  replay_.scene_made_at_frame_end = tree_.is_ending_frame();
  events_.clear();
  // Named now, so that the run's history entry can point at its replay.
  in_folder_ = next_path_.empty();
  path_ = in_folder_ ? replay_store::new_path() : std::move(next_path_);
  next_path_.clear();
  recording_ = true;
  collecting_ = false;
}

std::string ReplayRecorder::recording_name() const {
  return recording_ && in_folder_ ? path_.filename().string() : std::string();
}

void ReplayRecorder::_on_event_taken(const engine::InputEvent& event) {
  if (recording_) events_.push_back(event);
}

void ReplayRecorder::_on_frame_started() {
  if (!recording_ || collecting_) return;
  collecting_ = true;
  // Taken now rather than when the scene was made: whoever starts the run (the bot) may
  // still set its options before the first frame.
  replay_.settings = settings().get_all();
  start_time_ = tree_.get_time();
  next_check_second_ = 1;
}

void ReplayRecorder::_on_frame_ended() {
  if (!collecting_) return;
  replay_.frames.push_back({tree_.get_frame_delta(), std::move(events_)});
  events_.clear();
  const double elapsed = tree_.get_time() - start_time_;
  if (elapsed >= double(next_check_second_)) {
    replay_.checkpoints.push_back({replay_.frames.size() - 1, run_state_hash(tree_)});
    next_check_second_ = int64_t(std::floor(elapsed)) + 1;
  }
  if (!dynamic_cast<const GameScene*>(tree_.get_current_scene())) finish();
}

bool ReplayRecorder::finish() {
  if (!recording_) return false;
  recording_ = false;
  collecting_ = false;
  if (replay_.frames.empty()) return false;
  const bool saved = replay_.save(path_);
  if (in_folder_) replay_store::prune();
  if (saved) last_path_ = std::move(path_);
  path_.clear();
  replay_ = Replay{};
  return saved;
}

}  // namespace game
