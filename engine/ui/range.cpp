/*
 * Keeps a number within bounds and on a step grid: the setters store what snapped() returns, and
 * set_value() alone emits the signal, which set_as_ratio() and the "value" property reach through
 * it.
 */
#include "engine/ui/range.h"

#include <algorithm>
#include <cmath>

#include "engine/core/value_json.h"

namespace engine::ui {

const PropertyTable& Range::class_properties() {
  static const PropertyTable table{
      &Control::class_properties(),
      {Property{"value", [](const Object& o) { return Value(static_cast<const Range&>(o).get_value()); },
                [](Object& o, const Value& v) {
                  if (!v.is_number()) return false;
                  static_cast<Range&>(o).set_value(v.get<double>());
                  return true;
                }}}};
  return table;
}

double Range::snapped(double value) const {
  // With bounds 0..10 and step 3, 10 rounds to 9 but 11 rounds to 12 and is clamped to 10. If max_
  // lies below min_, the result is min_.
  if (step_ > 0.0) value = min_ + std::round((value - min_) / step_) * step_;
  // The maximum itself can be off the step grid; it is still reachable.
  return std::clamp(value, min_, std::max(min_, max_));
}

void Range::set_value(double value) {
  const double v = snapped(value);
  // Compared after snapping, so a change too small to reach another step emits nothing.
  if (v == value_) return;
  value_ = v;
  value_changed.emit(value_);
}

void Range::set_value_no_signal(double value) {
  value_ = snapped(value);
}

void Range::set_min(double min) {
  min_ = min;
  value_ = snapped(value_);
}

void Range::set_max(double max) {
  max_ = max;
  value_ = snapped(value_);
}

void Range::set_step(double step) {
  step_ = std::max(0.0, step);
  value_ = snapped(value_);
}

double Range::get_as_ratio() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

void Range::set_as_ratio(double ratio) {
  set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - min_));
}

}  // namespace engine::ui
