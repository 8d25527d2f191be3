/*
 * Turns a list of points into a polyline. A plain line is drawn with one colour and width; once a
 * gradient or curve is set, both are sampled for each point into buffers kept between draws to
 * reuse their memory.
 */
#include "engine/render/line_2d.h"

#include "engine/core/property_field.h"
#include "engine/render/canvas.h"

namespace engine {

Line2D::Line2D(std::string name) : Node2D(std::move(name)) {
  set_drawing();
}

const PropertyTable& Line2D::class_properties() {
  static const PropertyTable table{
      &Node2D::class_properties(),
      {field("width", &Line2D::width), field("default_color", &Line2D::default_color),
       field("world_space", &Line2D::world_space)}};
  return table;
}

void Line2D::add_point(Vec2 point, int index) {
  if (index < 0 || index >= int(points.size())) {
    points.push_back(point);
  } else {
    points.insert(points.begin() + index, point);
  }
}

void Line2D::remove_point(int index) {
  if (index >= 0 && index < int(points.size())) points.erase(points.begin() + index);
}

void Line2D::_draw(Canvas& canvas) {
  const size_t n = points.size();
  if (n < 2) return;
  // Has to precede both drawing paths, since the transform applies to what is drawn after it.
  if (world_space) canvas.draw_set_transform_layer();
  if (gradient.empty() && width_curve.empty()) {
    canvas.draw_polyline(points, default_color, width);
    return;
  }
  colors_.resize(n);
  widths_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    // At least two points remain here, so the divisor is never zero. Five points give 0, 0.25,
    // 0.5, 0.75 and 1, spaced by index and not by distance.
    const float t = float(i) / float(n - 1);
    colors_[i] = gradient.sample(t, default_color);
    widths_[i] = width * width_curve.sample(t, 1.0f);
  }
  canvas.draw_polyline_colors(points, colors_, widths_);
}

}  // namespace engine
