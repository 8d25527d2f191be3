#pragma once
// A timer node: counts down while its node processes (so it stops with a paused
// tree unless its process mode is ALWAYS) and emits `timeout`; one-shot or repeating.

#include "engine/core/node.h"

namespace engine {

class Timer : public Node {
 public:
  explicit Timer(std::string name = "timer", double wait_time = 1.0, bool one_shot = false,
                 bool autostart = false);

  double wait_time;
  bool one_shot;
  bool autostart;

  // Starts anew; a positive `seconds` replaces `wait_time` first.
  void start(double seconds = -1.0);
  void stop();
  bool is_stopped() const { return stopped_; }
  double get_time_left() const { return stopped_ ? 0.0 : time_left_; }
  void set_paused(bool paused) { paused_ = paused; }
  bool is_paused() const { return paused_; }

  Signal<> timeout;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  double time_left_ = 0.0;
  bool stopped_ = true;
  bool paused_ = false;
};

}  // namespace engine
