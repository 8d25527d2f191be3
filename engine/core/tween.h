#pragma once
// A tween node: a list of steps run one after another (sequence); a step added after
// `parallel()` runs together with the one before it. Steps interpolate any value
// through a setter, wait, or call back. It stops with its node when the tree pauses,
// unless its process mode says otherwise.
//
//   tween->tween_value<float>(setter, 0.0f, 1.0f, 0.3).set_trans(Trans::ELASTIC);
//   tween->parallel().tween_value<Color>(...);
//   tween->tween_callback([] { ... });
//   tween->play();

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/node.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

class Tween : public Node {
 public:
  // One step of the list; setters return it so options chain.
  class Step {
   public:
    Step& set_trans(Trans t) {
      trans_ = t;
      return *this;
    }
    Step& set_ease(Ease e) {
      ease_ = e;
      return *this;
    }
    Step& set_delay(double seconds) {
      delay_ = seconds;
      return *this;
    }

   private:
    friend class Tween;
    std::function<void(double)> apply;  // eased progress 0..1
    std::function<void()> on_start;     // captures start values taken from a getter
    std::function<void()> callback;     // callback steps
    double duration = 0.0;
    double delay_ = 0.0;
    Trans trans_ = Trans::LINEAR;
    Ease ease_ = Ease::IN_OUT;
    bool parallel_with_previous = false;
    bool started = false;
    bool finished = false;
  };

  explicit Tween(std::string name = "tween");

  template <class T>
  Step& tween_value(std::function<void(T)> setter, T from, T to, double duration) {
    Step& s = new_step(duration);
    s.apply = [setter = std::move(setter), from, to](double t) { setter(interpolate(from, to, t)); };
    return s;
  }
  // Starts from the getter's value when the step begins.
  template <class T>
  Step& tween_to(std::function<T()> getter, std::function<void(T)> setter, T to, double duration) {
    Step& s = new_step(duration);
    auto from = std::make_shared<T>();
    s.on_start = [getter = std::move(getter), from] { *from = getter(); };
    s.apply = [setter = std::move(setter), from, to](double t) { setter(interpolate(*from, to, t)); };
    return s;
  }
  Step& tween_interval(double seconds);
  Step& tween_callback(std::function<void()> fn);
  // The next step runs together with the previous one.
  Tween& parallel() {
    next_parallel_ = true;
    return *this;
  }

  // 0 loops for ever; 1 (default) plays once.
  Tween& set_loops(int loops) {
    loops_ = loops;
    return *this;
  }
  void play();
  void stop();
  // Forgets every step (to build a new animation on the same node).
  void clear();
  bool is_running() const { return running_; }

  Signal<> finished;

  static float interpolate(float a, float b, double t) { return a + (b - a) * float(t); }
  static double interpolate(double a, double b, double t) { return a + (b - a) * t; }
  static Vec2 interpolate(Vec2 a, Vec2 b, double t) { return a.lerp(b, float(t)); }
  static Color interpolate(const Color& a, const Color& b, double t) { return a.lerp(b, float(t)); }

 protected:
  void _process(double delta) override;

 private:
  Step& new_step(double duration);
  void restart_steps();

  std::vector<std::unique_ptr<Step>> steps_;
  size_t group_begin_ = 0;  // first step of the running parallel group
  double elapsed_ = 0.0;    // time in the running group
  int loops_ = 1;
  int loops_done_ = 0;
  bool running_ = false;
  bool next_parallel_ = false;
};

}  // namespace engine
