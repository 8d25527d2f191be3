#include "src/replay/replay_player.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/render/renderer.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/core/persistent.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/replay/replay_recorder.h"
#include "src/replay/run_state_hash.h"

namespace game {

namespace {

const ReplayPlayer* g_playing = nullptr;

// Settings of this machine, not of the run: a replay keeps the player's own.
bool is_local_setting(const std::string& section, const std::string& key) {
  if (section == "window") return true;
  static const std::array<std::pair<std::string_view, std::string_view>, 4> local = {{
      {"general", "language"},
      {"general", "fullscreen"},
      {"audio", "music_volume"},
      {"audio", "sfx_volume"},
  }};
  for (const auto& [s, k] : local) {
    if (s == section && k == key) return true;
  }
  return false;
}

// The game's screen at the recorded size whatever the window's shape, and the interface
// told so: the world and the HUD are laid out on it, and the run depends on them.
void hold_screen(engine::Input& input, engine::ScreenSize screen) {
  if (engine::Renderer* renderer = engine::Renderer::current()) renderer->hold_screen(screen);
  input.push_event(engine::InputEvent::screen_resize({float(screen.width), float(screen.height)}));
}

void apply_settings(const engine::Value& values, bool with_local) {
  if (!values.is_object()) return;
  for (const auto& [section, keys] : values.items()) {
    if (!keys.is_object()) continue;
    for (const auto& [key, value] : keys.items()) {
      if (with_local || !is_local_setting(section, key)) settings().set_setting(section, key, value);
    }
  }
}

}  // namespace

ReplayPlayer::ReplayPlayer(engine::SceneTree& tree, engine::Input& input, Replay replay)
    : tree_(tree), input_(input), replay_(std::move(replay)) {}

ReplayPlayer::~ReplayPlayer() {
  if (entered_ && !finished_) restore();
}

const ReplayPlayer* ReplayPlayer::current() {
  return g_playing;
}

void ReplayPlayer::start(bool from_inside_game) {
  // The scene's own deferred set-up runs in the flush that makes it, or at the end of
  // the first frame: either way is in step only with a recording made the same way.
  if (replay_.scene_made_at_frame_end) {
    tree_.call_deferred([this] { enter(); });
  } else if (from_inside_game) {
    tree_.call_before_next_frame([this] { enter(); });
  } else {
    enter();
  }
}

void ReplayPlayer::enter() {
  own_settings_ = settings().get_all();
  settings().set_file_writes(false);
  apply_settings(replay_.settings, false);

  Persistent& store = persistent();
  own_saves_ = store.data;
  own_slot_ = store.current_slot_index;
  store.set_file_writes(false);
  store.set_current_slot(replay_.slot);
  if (!store.data["slots"].is_object()) store.data["slots"] = engine::Value::object();
  if (replay_.slot_data.is_null()) {
    store.data["slots"].erase(std::to_string(replay_.slot));
  } else {
    store.data["slots"][std::to_string(replay_.slot)] = replay_.slot_data;
  }

  Global& hub = global();
  // The run log as a new run finds it (a continued one takes its own from the slot),
  // and the world running, as every run starts.
  hub.reset_data();
  if (tree_.is_paused()) hub.set_paused(false);
  hub.session.difficulty = DIFFICULTIES(replay_.difficulty);
  hub.session.use_persistent_data = replay_.continued;
  hub.session.controller_device = replay_.controller_device;
  hub.has_touchscreen = replay_.has_touchscreen;
  input_source().source = InputSource::SOURCE(replay_.input_source);

  if (ReplayRecorder* recorder = ReplayRecorder::current()) recorder->set_held(true);
  input_.set_platform_events_ignored(true);
  input_.release_all();
  input_.drop_queued_events();
  hold_screen(input_, replay_.screen);
  tree_.set_frame_length_source([this](double platform_delta) { return _frame_length(platform_delta); });
  start_connection_ = tree_.frame_started.connect([this] { waiting_ = false; });
  end_connection_ = tree_.frame_ended.connect([this] { _on_frame_ended(); });
  entered_ = true;
  waiting_ = true;
  g_playing = this;
  queue_events(0);

  engine::rng().set_seed(replay_.seed);
  tree_.set_current_scene(engine::instantiate_scene(Global::main_scene),
                          engine::scene_factory(Global::main_scene));
}

void ReplayPlayer::restore() {
  if (g_playing == this) g_playing = nullptr;
  start_connection_.disconnect();
  end_connection_.disconnect();
  tree_.set_frame_length_source({});
  // While the platform's events are still ignored, so that the window's own notice of
  // the change is not taken as well.
  engine::Renderer* renderer = engine::Renderer::current();
  if (renderer) renderer->hold_screen(std::nullopt);
  input_.set_platform_events_ignored(false);
  input_.release_all();
  // The interface follows the window again (a records screen comes back in its shape).
  const engine::ScreenSize screen = engine::current_screen_size();
  input_.push_event(engine::InputEvent::screen_resize({float(screen.width), float(screen.height)}));
  if (ReplayRecorder* recorder = ReplayRecorder::current()) recorder->set_held(false);

  Persistent& store = persistent();
  store.data = own_saves_;
  store.set_current_slot(own_slot_);
  store.set_file_writes(true);
  global().session.use_persistent_data = false;
  apply_settings(own_settings_, true);
  settings().set_file_writes(true);
}

double ReplayPlayer::_frame_length(double platform_delta) {
  return frame_ < replay_.frames.size() ? replay_.frames[frame_].delta : platform_delta;
}

void ReplayPlayer::queue_events(size_t frame) {
  if (frame >= replay_.frames.size()) return;
  for (const engine::InputEvent& event : replay_.frames[frame].events) {
    // The recording's window was resized: its screen changed before the frame took the event.
    if (event.type == engine::InputEventType::SCREEN_RESIZE) {
      hold_screen(input_, {int(event.size.x), int(event.size.y)});
      continue;
    }
    input_.push_event(event);
  }
}

void ReplayPlayer::_on_frame_ended() {
  if (waiting_ || finished_) return;
  const std::vector<ReplayCheckpoint>& checks = replay_.checkpoints;
  for (; next_check_ < checks.size() && checks[next_check_].frame <= frame_; ++next_check_) {
    if (checks[next_check_].frame != frame_ || checks[next_check_].hash != run_state_hash(tree_)) {
      if (!out_of_step_frame_) out_of_step_frame_ = frame_;
    } else {
      ++checks_passed_;
    }
  }
  ++frame_;
  if (frame_ < replay_.frames.size()) {
    queue_events(frame_);
    return;
  }
  finished_ = true;
  restore();
  finished.emit();
}

std::string ReplayPlayer::verdict() const {
  if (out_of_step_frame_) {
    return "Replay went out of step at frame " + std::to_string(*out_of_step_frame_) + " of " +
           std::to_string(frame_count());
  }
  if (!finished_) {
    return "Replay stopped at frame " + std::to_string(frame_) + " of " + std::to_string(frame_count()) +
           ", in step so far (" + std::to_string(checks_passed_) + " checks)";
  }
  return "Replay stayed in step (" + std::to_string(checks_passed_) + " checks over " +
         std::to_string(frame_count()) + " frames)";
}

}  // namespace game
