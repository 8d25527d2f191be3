#include "src/main/run_monitor.h"

#include <algorithm>

#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/services.h"
#include "src/player/player.h"

namespace game {

namespace {

int wave_index_now() {
  if (engine::Node* spawner = global().mob_system.get()) {
    if (std::optional<engine::Value> index = spawner->get("wave_index"))
      return int(engine::value_number(*index));
  }
  return int(engine::value_number(persistent().get_data("game.wave_index", 0)));
}

}  // namespace

RunMonitor::RunMonitor(engine::SceneTree& tree) : tree_(tree) {
  frame_started_ = tree.frame_started.connect([this] {
    start_ = std::chrono::steady_clock::now();
    timing_ = true;
  });
  deaded_ = global().player_deaded.connect([this] { _on_player_deaded(); });
}

void RunMonitor::end_frame() {
  if (!timing_) return;
  timing_ = false;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  ++frames_;
  total_ms_ += ms;
  worst_ms_ = std::max(worst_ms_, ms);
  max_enemies_alive_ = std::max(max_enemies_alive_, int(tree_.get_nodes_in_group("enemies").size()));
}

void RunMonitor::_on_player_deaded() {
  if (first_death_wave_) return;
  first_death_wave_ = wave_index_now() + 1;
  first_death_seconds_ = global().time_ellapsed;
}

engine::Value RunMonitor::summary() const {
  Global& hub = global();
  const auto* player = dynamic_cast<const Player*>(hub.player.get());
  const bool alive = player && player->state != STATES::DEAD && !player->is_queued_for_deletion();
  engine::Value line = engine::Value::object();
  line["frames"] = frames_;
  line["seconds"] = tree_.get_time();
  line["wave_index"] = wave_index_now();
  line["kills"] = hub.kills;
  line["level"] = alive ? player->level : int(engine::value_number(hub.log_data.value("player_level", 1)));
  line["coins"] = engine::value_number(hub.log_data.value("coins", 0));
  line["player_alive"] = alive;
  line["enemies_alive"] = tree_.get_nodes_in_group("enemies").size();
  line["max_enemies_alive"] = max_enemies_alive_;
  line["deaths"] = int(engine::value_number(hub.log_data.value("player_deaths", 0)));
  line["first_death_wave"] = first_death_wave_ ? engine::Value(*first_death_wave_) : engine::Value(nullptr);
  line["first_death_seconds"] =
      first_death_wave_ ? engine::Value(first_death_seconds_) : engine::Value(nullptr);
  line["difficulty"] = int(hub.session.difficulty);
  line["mean_frame_ms"] = frames_ ? total_ms_ / double(frames_) : 0.0;
  line["worst_frame_ms"] = worst_ms_;
  return line;
}

}  // namespace game
