/*
 * Paints a flat box out of upright rectangles sent to the painter. The shadow goes first, then the
 * fill, then the border, so that each lies over the one before. Without a visible border the fill
 * takes the whole box; with one it is shrunk to sit inside it.
 */
#include "engine/ui/style_box_flat.h"

#include "engine/ui/painter.h"

namespace engine::ui {

namespace {

// Fills `r` with its corners cut `cut` pixels deep along a diagonal.
void cut_fill(Painter& p, Rect2 r, int cut, Color c) {
  // The cut is held to half the shorter side, so the top and bottom rows never meet: a 10 by 5 box
  // with a cut of 4 gets 2, leaving a middle band 1 pixel high.
  const float k = float(std::min<int>(cut, int(std::min(r.size.x, r.size.y) / 2.0f)));
  for (int i = 0; i < int(k); ++i) {
    const float inset = k - float(i);
    p.rect({r.position.x + inset, r.position.y + float(i), r.size.x - 2.0f * inset, 1.0f}, c);
    p.rect({r.position.x + inset, r.end().y - 1.0f - float(i), r.size.x - 2.0f * inset, 1.0f}, c);
  }
  p.rect({r.position.x, r.position.y + k, r.size.x, r.size.y - 2.0f * k}, c);
}

// A border `w` pixels wide along the cut shape of `r`.
void cut_outline(Painter& p, Rect2 r, int cut, float w, Color c) {
  const float k = float(cut);
  const Vec2 a = r.position, b = r.end();
  p.rect({a.x + k, a.y, r.size.x - 2.0f * k, w}, c);
  p.rect({a.x + k, b.y - w, r.size.x - 2.0f * k, w}, c);
  p.rect({a.x, a.y + k, w, r.size.y - 2.0f * k}, c);
  p.rect({b.x - w, a.y + k, w, r.size.y - 2.0f * k}, c);
  for (int i = 1; i < cut; ++i) {
    // Each step goes one row down and one column out: a cut of 3 puts squares at (2, 1) and (1,
    // 2), joining edges that start at 3. A cut of 1 needs none.
    const float d = k - float(i), e = float(i);
    p.rect({a.x + d, a.y + e, w, w}, c);
    p.rect({b.x - d - w, a.y + e, w, w}, c);
    p.rect({a.x + d, b.y - e - w, w, w}, c);
    p.rect({b.x - d - w, b.y - e - w, w, w}, c);
  }
}

}  // namespace

StyleBoxFlat::StyleBoxFlat(Color bg, Color border, int border_width_, int corner_cut_, float content)
    : bg_color(bg), border_color(border), border_width(border_width_), corner_cut(corner_cut_) {
  set_content_margin_all(content);
}

void StyleBoxFlat::draw(Painter& p, const Rect2& rect, Color tint) const {
  const Rect2 r = drawn_rect(rect);
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
  if (shadow_size > 0 && shadow_color.a > 0.0f) {
    cut_fill(p, {r.position + Vec2{0.0f, float(shadow_size)}, r.size}, corner_cut, shadow_color * tint);
  }
  const bool border = border_width > 0 && border_color.a > 0.0f;
  if (!border) {
    if (draw_center) cut_fill(p, r, corner_cut, bg_color * tint);
    return;
  }
  // A cut smaller by one follows the inner side of a one-pixel border, so the two meet without
  // overlapping.
  if (draw_center) cut_fill(p, r.grow(-float(border_width)), std::max(0, corner_cut - 1), bg_color * tint);
  cut_outline(p, r, corner_cut, float(border_width), border_color * tint);
}

}  // namespace engine::ui
