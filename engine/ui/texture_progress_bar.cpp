/*
 * Draws a gauge in layers: the under picture, the filled part of the progress picture, then the
 * over picture. Linear modes cut a rectangle from the progress picture, while radial modes build a
 * triangle fan around the centre in draw_radial. Both take the fill from get_as_ratio. The fan's
 * scratch vectors are members rewritten on each radial draw.
 */
#include "engine/ui/texture_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/ui/painter.h"

namespace engine::ui {

namespace {

// The point where a ray from the rect's centre at `angle` (0 = up, clockwise) leaves it.
Vec2 rim_point(const Rect2& r, float angle) {
  // The ray stops at whichever edge it meets first, so the smaller of the two distances counts. In
  // a 40x20 rect, angle 0 gives the direction (0, -1) and a distance of 10, the middle of the top
  // edge. An axis the ray doesn't move along gets a huge distance instead of a division by zero.
  const Vec2 c = r.center();
  const Vec2 d{std::sin(angle), -std::cos(angle)};
  const Vec2 half = r.size * 0.5f;
  const float tx = d.x != 0.0f ? half.x / std::abs(d.x) : 1e9f;
  const float ty = d.y != 0.0f ? half.y / std::abs(d.y) : 1e9f;
  return c + d * std::min(tx, ty);
}

}  // namespace

TextureProgressBar::TextureProgressBar(std::string name) : Range(std::move(name)) {
  mouse_filter = MouseFilter::IGNORE;
  set_step(0.0);
}

Vec2 TextureProgressBar::get_minimum_size() const {
  if (expand) return {};
  Vec2 m;
  for (const TextureRegion* t : {&texture_under, &texture_progress, &texture_over}) {
    if (*t) m = {std::max(m.x, t->get_size().x), std::max(m.y, t->get_size().y)};
  }
  return m;
}

void TextureProgressBar::_draw(Canvas& canvas) {
  Painter painter(canvas, *this);
  const Rect2 all{{}, get_size()};
  const auto layer = [&](const TextureRegion& t, Color tint, const Rect2& dest, const Rect2& part) {
    // `part` is the shown piece of `dest`; the picture is cut the same way.
    if (t) {
      // Picture pixels per drawn pixel. A 20-wide region drawn 40 wide gives 0.5, so a part 10
      // wide takes 5 pixels of the picture.
      const Vec2 k{t.region.size.x / dest.size.x, t.region.size.y / dest.size.y};
      const Rect2 src{t.region.position + (part.position - dest.position) * k, part.size * k};
      painter.texture(*t.texture, part, src, tint);
    } else {
      painter.rect(part, tint);
    }
  };
  // The plain backdrop rectangle stands in only when the progress picture is missing too; a
  // progress picture without an under picture gets no backdrop.
  if (texture_under || !texture_progress) layer(texture_under, tint_under, all, all);
  const bool radial = fill_mode == Fill::CLOCKWISE || fill_mode == Fill::COUNTER_CLOCKWISE;
  if (radial) {
    draw_radial(canvas, all);
  } else {
    const FillMode linear = fill_mode == Fill::RIGHT_TO_LEFT   ? FillMode::RIGHT_TO_LEFT
                            : fill_mode == Fill::TOP_TO_BOTTOM ? FillMode::TOP_TO_BOTTOM
                            : fill_mode == Fill::BOTTOM_TO_TOP ? FillMode::BOTTOM_TO_TOP
                                                               : FillMode::LEFT_TO_RIGHT;
    const Rect2 part = filled_part(all, get_as_ratio(), linear);
    if (part.size.x > 0.0f && part.size.y > 0.0f) layer(texture_progress, tint_progress, all, part);
  }
  if (texture_over) layer(texture_over, tint_over, all, all);
}

void TextureProgressBar::draw_radial(Canvas& canvas, const Rect2& rect) {
  const float ratio = float(get_as_ratio());
  if (ratio <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
  // Signed sweep in radians: a ratio of 0.25 gives a quarter turn, positive clockwise and negative
  // counter-clockwise.
  const float turn = 2.0f * std::numbers::pi_v<float> * ratio * (fill_mode == Fill::CLOCKWISE ? 1.0f : -1.0f);
  // A fan from the centre: the sweep's ends and every corner it passes.
  std::vector<Vec2>& rim = rim_;
  rim.assign(1, rim_point(rect, 0.0f));
  // For a 40x20 rect this is about 63 degrees, which puts the corners at 63, 117, 243 and 297. A
  // clockwise half turn passes the first two, so the rim is top, two corners, bottom.
  const float corner0 = std::atan2(rect.size.x, rect.size.y);  // angle of the top-right corner
  const float corners[4] = {corner0, std::numbers::pi_v<float> - corner0, std::numbers::pi_v<float> + corner0,
                            2.0f * std::numbers::pi_v<float> - corner0};
  if (turn > 0.0f) {
    for (float a : corners) {
      if (a < turn) rim.push_back(rim_point(rect, a));
    }
  } else {
    // Taking off a full turn gives the same corners negative angles. Walking backwards yields -63,
    // -117 and so on, the order in which the sweep meets them; any other order would make the
    // triangles overlap.
    for (int i = 3; i >= 0; --i) {
      const float a = corners[i] - 2.0f * std::numbers::pi_v<float>;
      if (a > turn) rim.push_back(rim_point(rect, a));
    }
  }
  rim.push_back(rim_point(rect, turn));

  const TextureRegion& t = texture_progress;
  const Color color = tint_progress;
  const auto vertex = [&](Vec2 p) {
    Vec2 uv;
    if (t)
      uv = t.region.position + Vec2{(p.x - rect.position.x) / rect.size.x * t.region.size.x,
                                    (p.y - rect.position.y) / rect.size.y * t.region.size.y};
    return CanvasVertex{p, color, uv};
  };
  std::vector<CanvasVertex>& vertices = vertices_;
  std::vector<int>& indices = indices_;
  vertices.assign(1, vertex(rect.center()));
  indices.clear();
  for (size_t i = 0; i < rim.size(); ++i) {
    vertices.push_back(vertex(rim[i]));
    // Vertex 0 is the centre, so rim[i] sits at index i + 1 and each triangle joins the centre to
    // rim[i - 1] and rim[i].
    if (i > 0) indices.insert(indices.end(), {0, int(i), int(i + 1)});
  }
  canvas.draw_triangles(t ? t.texture.get() : nullptr, vertices, indices);
}

}  // namespace engine::ui
