/*
 * Plays a list of steps in groups. Each added step goes through new_step(), play() rewinds a tween
 * that isn't running, and _process() spends frame time on one group after another. A group lasts
 * as long as its longest delay plus duration.
 */
#include "engine/core/tween.h"

namespace engine {

Tween::Tween(std::string name) : Node(std::move(name)) {}

Tween::Step& Tween::new_step(double duration) {
  auto step = std::make_unique<Step>();
  step->duration = duration;
  // The first step has no earlier one to join, so a parallel() before it has no effect; the
  // request is used up either way.
  step->parallel_with_previous = next_parallel_ && !steps_.empty();
  next_parallel_ = false;
  steps_.push_back(std::move(step));
  return *steps_.back();
}

Tween::Step& Tween::tween_interval(double seconds) {
  return new_step(seconds);
}

Tween::Step& Tween::tween_callback(std::function<void()> fn) {
  Step& s = new_step(0.0);
  s.callback = std::move(fn);
  return s;
}

void Tween::play() {
  // On a running tween this changes nothing; after stop() it begins again from the first step
  // instead of resuming.
  if (!running_) {
    restart_steps();
    loops_done_ = 0;
  }
  running_ = true;
}

void Tween::stop() {
  running_ = false;
}

void Tween::clear() {
  steps_.clear();
  running_ = false;
  next_parallel_ = false;
}

void Tween::restart_steps() {
  group_begin_ = 0;
  elapsed_ = 0.0;
  for (auto& s : steps_) s->started = s->finished = false;
}

void Tween::_process(double delta) {
  if (!running_) return;
  elapsed_ += delta;
  // Keeps going through groups that end within this frame's time.
  while (running_ && group_begin_ < steps_.size()) {
    size_t group_end = group_begin_ + 1;
    while (group_end < steps_.size() && steps_[group_end]->parallel_with_previous) ++group_end;
    bool all_done = true;
    double group_length = 0.0;
    for (size_t i = group_begin_; i < group_end; ++i) {
      Step& s = *steps_[i];
      group_length = std::max(group_length, s.delay_ + s.duration);
      if (s.finished) continue;
      const double local = elapsed_ - s.delay_;
      if (local < 0.0) {
        all_done = false;
        continue;
      }
      if (!s.started) {
        s.started = true;
        if (s.on_start) s.on_start();
      }
      // A zero duration goes straight to 1, which also avoids dividing by zero.
      const double t = s.duration > 0.0 ? std::min(1.0, local / s.duration) : 1.0;
      if (s.apply) s.apply(ease(s.trans_, s.ease_, t));
      if (t >= 1.0) {
        s.finished = true;
        if (s.callback) s.callback();
        if (!running_) return;  // a callback stopped or cleared the tween
      } else {
        all_done = false;
      }
    }
    if (!all_done) return;
    // Surplus time goes to the next group: 0.5 s elapsed in a 0.3 s group starts it 0.2 s in.
    elapsed_ -= group_length;
    group_begin_ = group_end;
  }
  if (!running_) return;
  ++loops_done_;
  if (loops_ == 0 || loops_done_ < loops_) {
    // restart_steps() zeroes the clock, so the surplus is kept aside and counts in the next frame.
    const double carry = elapsed_;
    restart_steps();
    elapsed_ = carry;
    return;
  }
  running_ = false;
  finished.emit();
}

}  // namespace engine
