#pragma once
// A line through points in the node's space (trails, beams, debug shapes), with an
// optional colour gradient and width curve along it, sampled per point.

#include <vector>

#include "engine/core/node2d.h"
#include "engine/render/ramp.h"

namespace engine {

class Line2D : public Node2D {
 public:
  explicit Line2D(std::string name = {});

  std::vector<Vec2> points;
  float width = 2.0f;
  Color default_color{1.0f, 1.0f, 1.0f, 1.0f};
  // When set, replaces default_color: offset 0 is the first point, 1 the last.
  Gradient gradient;
  // When set, multiplies the width the same way.
  Curve width_curve;
  // The points are world positions (its canvas layer's coordinates), whatever the
  // node's own transform: a trail appends where its projectile was.
  bool world_space = false;

  // At `index` (the end when out of range).
  void add_point(Vec2 point, int index = -1);
  void remove_point(int index);
  void clear_points() { points.clear(); }
  int get_point_count() const { return int(points.size()); }

  // Drawn whenever it is visible.
  void _draw(Canvas& canvas) override;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 private:
  std::vector<Color> colors_;
  std::vector<float> widths_;
};

}  // namespace engine
