/*
 * Gathers a run's figures from two directions: the hub's signals stamp deaths, kills, levels and
 * waves as they happen, while the tree's frame start, paired with end_frame, measures the frame
 * and moves the play clock on. The handlers read play_seconds_ as end_frame last left it, so an
 * event carries the clock of the latest frame end, not of its own instant. summary() changes
 * nothing: it joins these figures with the hub's and the tree's present values.
 */
#include "src/main/run_monitor.h"

#include <algorithm>

#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/services.h"
#include "src/player/player.h"

namespace game {

namespace {

// The live wave progress comes first; when the hub has none, the index is read from the persistent
// data, with 0 if nothing is stored there.
int wave_index_now() {
  if (const WaveProgress* waves = global().wave_progress()) return waves->get_wave_index();
  return int(engine::value_number(persistent().get_data("game.wave_index", 0)));
}

}  // namespace

RunMonitor::RunMonitor(engine::SceneTree& tree, double slow_frame_ms) : tree_(tree) {
  // At a threshold of 0 no log is made, so the frame notes are not switched on from here and
  // end_frame skips that step.
  if (slow_frame_ms > 0.0) slow_frames_ = std::make_unique<SlowFrameLog>(slow_frame_ms);
  // The handlers capture this, so the monitor must stay at one address for as long as the
  // connections live.
  frame_started_ = tree.frame_started.connect([this] {
    start_ = std::chrono::steady_clock::now();
    start_cpu_ms_ = thread_cpu_ms();
    timing_ = true;
  });
  Global& hub = global();
  deaded_ = hub.player_deaded.connect([this] { _on_player_deaded(); });
  spawned_ = hub.player_spawned.connect([this] { _on_player_spawned(); });
  enemy_died_ = hub.enemy_died.connect([this](engine::Node*) { _on_enemy_died(); });
  level_changed_ = hub.player_level_changed.connect([this] { _on_player_level_changed(); });
  wave_completed_ = hub.mob_wave_completed.connect([this](int) { _on_mob_wave_completed(); });
}

void RunMonitor::end_frame() {
  const double now = tree_.get_time();
  // The reference time below moves on even while paused, so a pause is not added in one lump
  // afterwards: paused from 10.0 to 12.0, a next frame ending at 12.02 adds 0.02.
  if (playing_ && !tree_.is_paused()) play_seconds_ += now - last_tree_time_;
  last_tree_time_ = now;
  // Overwritten each frame until the clock passes 60, after which the last count stands; a shorter
  // run keeps its latest count.
  if (play_seconds_ <= 60.0) kills_at_60_seconds_ = global().kills;
  // Clearing the flag makes each frame start count once: a second call without a new start moves
  // the play clock but adds no frame.
  if (!timing_) return;
  timing_ = false;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  ++frames_;
  total_ms_ += ms;
  worst_ms_ = std::max(worst_ms_, ms);
  if (tree_.get_time() > 1.0) worst_after_first_second_ms_ = std::max(worst_after_first_second_ms_, ms);
  if (slow_frames_) {
    slow_frames_->end_frame(tree_.get_frame(), tree_.get_time(), ms, thread_cpu_ms() - start_cpu_ms_);
  }
  // Sampled once per timed frame, so a peak between two samples is not seen.
  max_enemies_alive_ = std::max(max_enemies_alive_, int(tree_.get_nodes_in_group("enemies").size()));
}

void RunMonitor::_on_player_deaded() {
  engine::FrameNotes::add("death", 0.0);
  // Later deaths leave the first one's record alone. The index counts from 0, so index 2 is kept
  // as wave 3.
  if (first_death_wave_) return;
  first_death_wave_ = wave_index_now() + 1;
  first_death_seconds_ = global().time_ellapsed;
}

void RunMonitor::_on_player_spawned() {
  engine::FrameNotes::add("mage spawned", 0.0);
  // Play is counted from this moment rather than from the last end_frame. On a later spawn the
  // clock already runs, so the reference is left alone.
  if (!playing_) last_tree_time_ = tree_.get_time();
  playing_ = true;
  // A wave cut short by a death starts again with the continued run.
  wave_start_seconds_ = play_seconds_;
  // The level held at the spawn is the baseline: only levels gained after it get a time.
  if (const auto* player = Player::of(global().player)) level_ = player->level;
}

void RunMonitor::_on_enemy_died() {
  if (!first_kill_seconds_) first_kill_seconds_ = play_seconds_;
}

// With level_ at 3 and the player at 5, two equal times are added and level_ ends at 5, so a
// repeated signal adds nothing.
void RunMonitor::_on_player_level_changed() {
  const auto* player = Player::of(global().player);
  if (!player) return;
  engine::FrameNotes::add("level up", 0.0);
  // Several levels at once come in one signal: each is logged at this moment.
  for (; level_ < player->level; ++level_) level_seconds_.push_back(play_seconds_);
}

void RunMonitor::_on_mob_wave_completed() {
  engine::FrameNotes::add("wave end", 0.0);
  wave_end_seconds_.push_back(play_seconds_);
  wave_seconds_.push_back(play_seconds_ - wave_start_seconds_);
  // The next wave is measured from here, so any break between waves counts towards it.
  wave_start_seconds_ = play_seconds_;
}

engine::Value RunMonitor::summary() const {
  Global& hub = global();
  const auto* player = Player::of(hub.player);
  const bool alive = player && player->state != STATES::DEAD && !player->is_queued_for_deletion();
  engine::Value line = engine::Value::object();
  line["frames"] = frames_;
  line["seconds"] = tree_.get_time();
  line["wave_index"] = wave_index_now();
  line["kills"] = hub.kills;
  // Without a living player to ask, the level comes from the hub's log data, or is 1 if none was
  // logged.
  line["level"] = alive ? player->level : int(engine::value_number(hub.log_data.value("player_level", 1)));
  line["coins"] = engine::value_number(hub.log_data.value("coins", 0));
  line["player_alive"] = alive;
  line["enemies_alive"] = tree_.get_nodes_in_group("enemies").size();
  line["max_enemies_alive"] = max_enemies_alive_;
  line["deaths"] = int(engine::value_number(hub.log_data.value("player_deaths", 0)));
  // Null tells a run without a death apart from one with a real value.
  line["first_death_wave"] = first_death_wave_ ? engine::Value(*first_death_wave_) : engine::Value(nullptr);
  line["first_death_seconds"] =
      first_death_wave_ ? engine::Value(first_death_seconds_) : engine::Value(nullptr);
  line["difficulty"] = int(hub.session.difficulty);
  line["mean_frame_ms"] = frames_ ? total_ms_ / double(frames_) : 0.0;
  line["worst_frame_ms"] = worst_ms_;
  line["worst_frame_ms_after_1s"] = worst_after_first_second_ms_;
  line["first_kill_seconds"] =
      first_kill_seconds_ ? engine::Value(*first_kill_seconds_) : engine::Value(nullptr);
  line["kills_at_60_seconds"] = kills_at_60_seconds_;
  line["level_seconds"] = level_seconds_;
  line["wave_end_seconds"] = wave_end_seconds_;
  line["wave_seconds"] = wave_seconds_;
  return line;
}

}  // namespace game
