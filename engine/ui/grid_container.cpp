/*
 * Sizes and places children in a grid of tracks, one track per column and per row. `measure`
 * derives the tracks from the children's minimum sizes; `get_minimum_size` adds them up, while
 * `sort_children` widens the expanding ones and then places the cells. Both write to the same two
 * reused vectors, so each must measure again before relying on them.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

GridContainer::GridContainer(std::string name) : Container(std::move(name)) {
  mouse_filter = MouseFilter::PASS;
}

void GridContainer::measure(std::vector<Track>& cols, std::vector<Track>& rows) const {
  const int n_cols = std::max(1, columns);
  cols.assign(size_t(n_cols), Track{});
  rows.clear();
  int index = 0;
  for (const auto& child : get_children()) {
    Control* c = arranged(child);
    if (!c) continue;
    const size_t col = size_t(index % n_cols);
    const size_t row = size_t(index / n_cols);
    // Skipped children take no cell, so `index` grows by one per cell and a single new row is
    // enough. With 3 columns, the fifth child (index 4) lands in column 1, row 1.
    if (row >= rows.size()) rows.push_back(Track{});
    const Vec2 m = c->get_combined_minimum_size();
    cols[col].size = std::max(cols[col].size, m.x);
    rows[row].size = std::max(rows[row].size, m.y);
    cols[col].expand |= bool(c->size_flags_horizontal & SIZE_EXPAND);
    rows[row].expand |= bool(c->size_flags_vertical & SIZE_EXPAND);
    ++index;
  }
}

Vec2 GridContainer::get_minimum_size() const {
  std::vector<Track>& cols = cols_;
  std::vector<Track>& rows = rows_;
  measure(cols, rows);
  const auto sum = [](const std::vector<Track>& tracks, float gap) {
    float s = 0.0f;
    for (const Track& t : tracks) s += t.size;
    return tracks.empty() ? 0.0f : s + gap * float(tracks.size() - 1);
  };
  if (rows.empty()) return {};
  return {sum(cols, float(get_theme_constant("h_separation"))),
          sum(rows, float(get_theme_constant("v_separation")))};
}

void GridContainer::sort_children() {
  measure(cols_, rows_);
  if (rows_.empty()) return;
  const float h_gap = float(get_theme_constant("h_separation"));
  const float v_gap = float(get_theme_constant("v_separation"));

  const auto spread = [](std::vector<Track>& tracks, float length, float gap) {
    float used = gap * float(tracks.size() - 1);
    int expanding = 0;
    for (const Track& t : tracks) {
      used += t.size;
      expanding += t.expand;
    }
    if (expanding == 0 || used >= length) return;
    // Example: a length of 100, gaps of 4 and tracks of 20, 30 and 10 use 68; if the last two
    // expand, each gains 16. Tracks never shrink, so a grid that is too small overflows.
    const float extra = (length - used) / float(expanding);
    for (Track& t : tracks) {
      if (t.expand) t.size += extra;
    }
  };
  spread(cols_, get_size().x, h_gap);
  spread(rows_, get_size().y, v_gap);

  const int n_cols = int(cols_.size());
  int index = 0;
  float y = 0.0f, x = 0.0f;
  for (const auto& child : get_children()) {
    Control* c = arranged(child);
    if (!c) continue;
    const int col = index % n_cols;
    const Track& row = rows_[size_t(index / n_cols)];
    if (col == 0) x = 0.0f;
    // Rounds edges, not sizes, so errors don't add up: three columns of 33.33 without gaps get
    // widths of 33, 34 and 33.
    const float left = std::round(x), top = std::round(y);
    const float right = std::round(x + cols_[size_t(col)].size), bottom = std::round(y + row.size);
    fit_child_in_rect(*c, {left, top, right - left, bottom - top});
    x += cols_[size_t(col)].size + h_gap;
    if (col == n_cols - 1) y += row.size + v_gap;
    ++index;
  }
}

}  // namespace engine::ui
