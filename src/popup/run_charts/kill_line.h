#pragma once
// A line chart of a run's kills over its time, drawn in whole pixels: the kills rise
// from the run's start through one point every `step` seconds, the largest count at
// the top, the run's end at the right.

#include <vector>

#include "engine/ui/control.h"

namespace game {

class KillLine : public engine::ui::Control {
 public:
  static constexpr engine::Color LINE_COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);
  static constexpr engine::Color AXIS_COLOR = engine::Color::rgba8(0x6a, 0x62, 0x5a);
  static constexpr engine::Color BACK_COLOR = engine::Color::rgba8(0x1a, 0x14, 0x18, 0xc0);

  explicit KillLine(std::string name = "kill_line");

  void set_points(std::vector<int> kills, int step);
  const std::vector<int>& get_points() const { return points_; }

  // The pixel row of the line at pixel column `x` of a chart `size` large; -1 left of the first point.
  int line_y(int x, engine::Vec2 size) const;

  void _draw(engine::Canvas& canvas) override;

 private:
  std::vector<int> points_;
  int step_ = 1;
};

}  // namespace game
