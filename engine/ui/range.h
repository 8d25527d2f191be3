#pragma once
// A value between a minimum and a maximum, rounded to `step` (counted from the
// minimum; 0: no rounding). Bars and sliders show it.

#include "engine/ui/control.h"

namespace engine::ui {

class Range : public Control {
 public:
  explicit Range(std::string name = {}) : Control(std::move(name)) {}

  // Sets the value (clamped, rounded); emits `value_changed` when it changes.
  void set_value(double value);
  // The same without the signal (screens restoring a stored setting).
  void set_value_no_signal(double value);
  double get_value() const { return value_; }
  // The bounds keep the value inside (no signal).
  void set_min(double min);
  void set_max(double max);
  double get_min() const { return min_; }
  double get_max() const { return max_; }
  void set_step(double step);
  double get_step() const { return step_; }
  // Where the value lies between the bounds, 0..1 (0 when they meet).
  double get_as_ratio() const;
  void set_as_ratio(double ratio);

  Signal<double> value_changed;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  // The value `value` becomes once clamped and rounded.
  double snapped(double value) const;

 private:
  double min_ = 0.0;
  double max_ = 100.0;
  double step_ = 1.0;
  double value_ = 0.0;
};

}  // namespace engine::ui
