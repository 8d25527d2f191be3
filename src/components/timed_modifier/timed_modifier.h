#pragma once
// Counts a held modifier's duration down in ticks of 0.05 s, shows it in the HUD's
// consumable bar when asked, and reports the end to the Stats that made it. It does not
// free itself: its Stats drops the modifier on `timeout` and frees the node at its next
// recomputation; until then every further tick emits `timeout` again.

#include <memory>

#include "engine/core/node.h"
#include "engine/core/timer.h"

namespace game {

class DataRecord;
class Stats;

class TimedModifier : public engine::Node {
 public:
  TimedModifier();

  // The modifier record; its `modifier_duration` is the full time.
  std::shared_ptr<DataRecord> data;
  engine::Handle<Stats> host;
  bool icon = false;
  engine::Handle<engine::Node> icon_node;
  // Seconds left.
  double timer = 0.0;
  double timer_interval = 0.05;

  void set_duration(double value);
  // Adds time, at most up to the full duration.
  void add_duration(double value);
  double full_duration() const;
  // Takes the icon out of the HUD's bar, once.
  void release_icon();

  engine::Signal<const std::shared_ptr<DataRecord>&> timeout;

 protected:
  void _ready() override;

 private:
  void _on_duration_timer_timeout();
  void show_time_left();

  engine::Timer* duration_timer_;
  bool icon_released_ = false;
};

// A timed modifier node for `data`, named after its id, child of `parent` at the end of the frame.
engine::Handle<TimedModifier> add_modifier_node(const std::shared_ptr<DataRecord>& data, bool with_icon,
                                                Stats& parent);

}  // namespace game
