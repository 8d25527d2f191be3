/*
 * Turns a list of kill counts into a line by asking, for each pixel column, which row the
 * interpolated count falls on. Drawing and row lookup share line_y, with column 0 and the bottom
 * row left to the axes.
 */
#include "src/popup/run_charts/kill_line.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painter.h"

namespace game {

KillLine::KillLine(std::string name) : Control(std::move(name)) {
  mouse_filter = engine::ui::MouseFilter::IGNORE;
}

void KillLine::set_points(std::vector<int> kills, int step) {
  points_ = std::move(kills);
  // line_y divides by step_, so it is kept at 1 or more.
  step_ = std::max(1, step);
}

int KillLine::line_y(int x, engine::Vec2 size) const {
  if (points_.empty()) return -1;
  const int width = std::max(1, int(size.x) - 2);
  const int height = std::max(1, int(size.y) - 2);
  const int top = std::max(1, *std::max_element(points_.begin(), points_.end()));
  const double span = double(points_.size()) * step_;
  // The run starts at 0 kills; point i stands at (i + 1) steps.
  const double seconds = span * std::clamp(x - 1, 0, width) / width;
  const double at = seconds / step_ - 1.0;
  double kills;
  if (at < 0.0) {
    kills = points_[0] * (at + 1.0);
  } else {
    const size_t i = std::min(size_t(at), points_.size() - 1);
    const size_t j = std::min(i + 1, points_.size() - 1);
    kills = points_[i] + (points_[j] - points_[i]) * (at - double(i));
  }
  // For points {10, 20}, step 5 and a 12 by 12 chart, x = 6 gives 5 seconds, at = 0 and 10 kills:
  // row 10 - lround(4.5) = 5. Column 1 gives row 10, column 11 row 1.
  return int(size.y) - 2 - int(std::lround(kills / top * (height - 1)));
}

void KillLine::_draw(engine::Canvas& canvas) {
  engine::ui::Painter painter(canvas, *this);
  if (painter.hidden()) return;
  const engine::Vec2 size = get_size();
  painter.rect({{}, size}, BACK_COLOR);
  painter.rect({0, size.y - 1, size.x, 1}, AXIS_COLOR);
  painter.rect({0, 0, 1, size.y}, AXIS_COLOR);
  if (points_.empty()) return;
  // One column at a time, joined to the last one's row so that steep rises stay whole.
  int last = line_y(1, size);
  for (int x = 1; x < int(size.x) - 1; ++x) {
    const int y = line_y(x, size);
    const int from = std::min(y, last), to = std::max(y, last);
    painter.rect({float(x), float(from), 1.0f, float(to - from + 1)}, LINE_COLOR);
    last = y;
  }
}

}  // namespace game
