/*
 * Lines children up along one axis, the main one, and gives each the full size across the other.
 * Minimum size and arrangement both skip children for which arranged() gives null. sort_children
 * first gathers a slot per child, then shares the spare room among the expanding ones, then places
 * the slots with a running cursor; slots_ is refilled on each call.
 */
#include "engine/ui/box_container.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

BoxContainer::BoxContainer(bool vertical_, std::string name)
    : Container(std::move(name)), vertical(vertical_) {
  mouse_filter = MouseFilter::PASS;
}

Vec2 BoxContainer::get_minimum_size() const {
  const float separation = float(get_theme_constant("separation"));
  float main = 0.0f, cross = 0.0f;
  int count = 0;
  for (const auto& child : get_children()) {
    Control* c = arranged(child);
    if (!c) continue;
    const Vec2 m = c->get_combined_minimum_size();
    main += vertical ? m.y : m.x;
    cross = std::max(cross, vertical ? m.x : m.y);
    ++count;
  }
  if (count > 1) main += separation * float(count - 1);
  return vertical ? Vec2{cross, main} : Vec2{main, cross};
}

void BoxContainer::sort_children() {
  slots_.clear();
  float ratio_total = 0.0f;
  for (const auto& child : get_children()) {
    Control* c = arranged(child);
    if (!c) continue;
    const Vec2 m = c->get_combined_minimum_size();
    const bool expand = (vertical ? c->size_flags_vertical : c->size_flags_horizontal) & SIZE_EXPAND;
    const float min = vertical ? m.y : m.x;
    slots_.push_back({c, min, min, expand});
    if (expand) ratio_total += c->size_flags_stretch_ratio;
  }
  if (slots_.empty()) return;

  const Vec2 size = get_size();
  const float separation = float(get_theme_constant("separation"));
  const float main_size = vertical ? size.y : size.x;
  const float cross_size = vertical ? size.x : size.y;
  float space = main_size - separation * float(slots_.size() - 1);
  for (const Slot& s : slots_) {
    if (!s.expand) space -= s.min;
  }

  // Expanding children share the space by ratio; one whose share is below its
  // minimum keeps the minimum and leaves the sharing, and the rest share again.
  bool settled = false;
  while (!settled && ratio_total > 0.0f) {
    settled = true;
    for (Slot& s : slots_) {
      if (!s.expand) continue;
      const float share = space * s.control->size_flags_stretch_ratio / ratio_total;
      // With 100 to share at equal ratios and minimums of 70 and 10, the first share of 50 is too
      // small; that child keeps 70 and the other gets the remaining 30.
      if (share < s.min) {
        s.expand = false;
        space -= s.min;
        ratio_total -= s.control->size_flags_stretch_ratio;
        settled = false;
        // space and ratio_total have changed, so shares already checked are stale and the scan
        // starts over; each restart takes one slot out of the sharing, which ends the loop.
        break;
      }
    }
  }
  float used = 0.0f;
  bool any_expand = false;
  for (Slot& s : slots_) {
    if (s.expand) {
      s.size = space * s.control->size_flags_stretch_ratio / ratio_total;
      any_expand = true;
    }
    used += s.size;
  }
  used += separation * float(slots_.size() - 1);

  float cursor = 0.0f;
  // Alignment matters when nothing expands and room is left; an overfull box starts at 0 and runs
  // past its end.
  if (!any_expand && used < main_size) {
    if (alignment == Alignment::CENTER) cursor = std::floor((main_size - used) / 2.0f);
    if (alignment == Alignment::END) cursor = main_size - used;
  }
  for (const Slot& s : slots_) {
    // Rounding the edges instead of the sizes leaves no gaps: 100 shared equally by three without
    // separation gives widths 33, 34 and 33.
    const float begin = std::round(cursor);
    cursor += s.size;
    const float end = std::round(cursor);
    cursor += separation;
    const Rect2 rect =
        vertical ? Rect2{0.0f, begin, cross_size, end - begin} : Rect2{begin, 0.0f, end - begin, cross_size};
    fit_child_in_rect(*s.control, rect);
  }
}

}  // namespace engine::ui
