/*
 * Finds the control that the focus should go to next. The searches share `walk`, which visits a
 * scope's controls in tree order, skips hidden subtrees whole and stops once the visitor returns
 * false; `takes_key_focus` is their common test for candidates. They only return a control and
 * leave moving the focus to the caller.
 */
#include "engine/ui/focus_navigation.h"

#include <limits>

namespace engine::ui {

namespace {

// Visits `control` and its visible descendant controls in tree order; `fn` returns
// false to stop the walk. Returns false when stopped.
template <class F>
bool walk(const Control& control, F& fn) {
  if (!control.visible) return true;
  if (!fn(const_cast<Control&>(control))) return false;
  for (const auto& child : control.get_children()) {
    // A child that is not a control ends its branch: controls beneath it are not visited.
    const Control* c = as_control(child.get());
    if (c && !walk(*c, fn)) return false;
  }
  return true;
}

float axis_of(Vec2 v, bool horizontal) {
  return horizontal ? v.x : v.y;
}

}  // namespace

bool takes_key_focus(const Control& control) {
  return control.focus_mode == FocusMode::ALL && control.can_take_focus();
}

Control* find_nearest_focusable(const Control& scope, const Rect2& from, Side side, const Control* exclude) {
  const bool horizontal = side == SIDE_LEFT || side == SIDE_RIGHT;
  const float sign = (side == SIDE_RIGHT || side == SIDE_BOTTOM) ? 1.0f : -1.0f;
  const float from_center = axis_of(from.center(), horizontal);
  const float from_near = sign > 0 ? axis_of(from.end(), horizontal) : axis_of(from.position, horizontal);
  const float from_lo = axis_of(from.position, !horizontal);
  const float from_hi = axis_of(from.end(), !horizontal);
  const float from_side_center = axis_of(from.center(), !horizontal);

  Control* best = nullptr;
  bool best_lined_up = false;
  float best_score = std::numeric_limits<float>::max();
  auto visit = [&](Control& c) {
    if (&c == exclude || !takes_key_focus(c)) return true;
    const Rect2 r = c.get_global_rect();
    if ((axis_of(r.center(), horizontal) - from_center) * sign <= 0.0f) return true;
    const float near = sign > 0 ? axis_of(r.position, horizontal) : axis_of(r.end(), horizontal);
    // A candidate that overlaps the start along the direction would give a negative gap; it counts
    // as zero, so squaring does not punish the overlap.
    const float gap = std::max(0.0f, (near - from_near) * sign);
    const float lo = axis_of(r.position, !horizontal);
    const float hi = axis_of(r.end(), !horizontal);
    const bool lined_up = std::min(hi, from_hi) - std::max(lo, from_lo) > 0.0f;
    const float offset = axis_of(r.center(), !horizontal) - from_side_center;
    // Example: a gap of 4 with a sideways offset of 10 scores 13 * 16 + 100 = 308 and beats a gap
    // of 6 with no offset, which scores 468.
    const float score = 13.0f * gap * gap + offset * offset;
    // The strict comparison leaves ties to the control visited first.
    if ((lined_up && !best_lined_up) || (lined_up == best_lined_up && score < best_score)) {
      best = &c;
      best_lined_up = lined_up;
      best_score = score;
    }
    return true;
  };
  walk(scope, visit);
  return best;
}

Control* find_next_focusable(const Control& scope, const Control& from, bool forward) {
  Control* first = nullptr;   // first in the scope
  Control* last = nullptr;    // last in the scope (walked so far)
  Control* before = nullptr;  // last one before `from`
  Control* after = nullptr;   // first one after `from`
  bool passed = false;
  auto visit = [&](Control& c) {
    if (&c == &from) {
      passed = true;
      // `from` itself is never a result, and it need not be focusable to mark the place.
      before = last;
      return true;
    }
    if (!takes_key_focus(c)) return true;
    if (!first) first = &c;
    last = &c;
    if (passed && !after) {
      after = &c;
      // Going backwards, the walk must run to its end, as `last` is where the move wraps to when
      // nothing precedes `from`.
      if (forward) return false;
    }
    return true;
  };
  walk(scope, visit);
  if (forward) return after ? after : first;
  if (before) return before;
  return last;
}

Control* find_first_focusable(const Control& scope) {
  Control* found = nullptr;
  auto visit = [&](Control& c) {
    if (!takes_key_focus(c)) return true;
    found = &c;
    return false;
  };
  walk(scope, visit);
  return found;
}

}  // namespace engine::ui
