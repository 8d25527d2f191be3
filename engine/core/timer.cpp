#include "engine/core/timer.h"

#include "engine/core/property_field.h"

namespace engine {

Timer::Timer(std::string name, double wait_time_, bool one_shot_, bool autostart_)
    : Node(std::move(name)), wait_time(wait_time_), one_shot(one_shot_), autostart(autostart_) {
  // Only a running timer needs the per-frame call.
  set_process(false);
}

const PropertyTable& Timer::class_properties() {
  static const PropertyTable table{
      &Node::class_properties(),
      {field("wait_time", &Timer::wait_time), field("one_shot", &Timer::one_shot),
       field("autostart", &Timer::autostart)}};
  return table;
}

void Timer::start(double seconds) {
  if (seconds > 0.0) wait_time = seconds;
  time_left_ = wait_time;
  stopped_ = false;
  set_process(true);
}

void Timer::stop() {
  stopped_ = true;
  set_process(false);
}

void Timer::_ready() {
  if (autostart) start();
}

void Timer::_process(double delta) {
  if (stopped_ || paused_) return;
  time_left_ -= delta;
  if (time_left_ > 1e-9) return;
  if (one_shot) {
    stop();
    time_left_ = 0.0;
  } else {
    // A long frame fires once and keeps the remainder, as a steady clock would.
    time_left_ += wait_time;
    if (time_left_ <= 0.0) time_left_ = wait_time;
  }
  timeout.emit();
}

}  // namespace engine
