/*
 * Draws coloured rects, texture regions and glyphs after cutting them in software to a clip rect.
 * The constructor gathers that clip from the ancestors once, in the control's own space, so a
 * Painter goes stale if the control or an ancestor moves. Each draw passes its quad through cut(),
 * which shrinks the picture's source along with the destination, and textured quads are nudged
 * last.
 */
#include "engine/ui/painter.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/font_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"

namespace engine::ui {

namespace {

// SDL's software renderer samples a texel edge as the texel before it, so quads whose
// picture starts exactly on texel edges lose a row and a column (the middle bar of an
// "E"). A hundredth of a texel inwards keeps every row on every renderer.
Rect2 nudged(Rect2 source, Vec2 texture_size) {
  const auto shift = [](float pos, float size, float limit) {
    // The shift never pushes the source past the texture: in a 32-wide texture, 0 to 16 moves by
    // 0.01 but 16 to 32 stays. Taking the larger end also covers sources with a negative size.
    return std::clamp(limit - std::max(pos, pos + size), 0.0f, 0.01f);
  };
  source.position += Vec2{shift(source.position.x, source.size.x, texture_size.x),
                          shift(source.position.y, source.size.y, texture_size.y)};
  return source;
}

Rect2 intersection(const Rect2& a, const Rect2& b) {
  const Vec2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
  const Vec2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
  // Rects that don't meet give a size of zero, not a negative one, which hidden() and cut() test
  // for.
  return {lo, Vec2{std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}

}  // namespace

Painter::Painter(Canvas& canvas, const Control& control) : canvas_(canvas) {
  Rect2 clip;
  // Starts at the parent, so a control's own clip_contents does not cut its own drawing.
  for (const Node* n = control.get_parent(); n && n->is_canvas_item(); n = n->get_parent()) {
    const Control* c = as_control(n);
    if (!c || !c->clip_contents) continue;
    clip = clipped_ ? intersection(clip, c->get_global_rect()) : c->get_global_rect();
    clipped_ = true;
  }
  if (!clipped_) return;
  // Into the control's own space (interface transforms only translate and scale).
  const Transform2D to_local = control.get_global_transform().affine_inverse();
  const Vec2 a = to_local.xform(clip.position), b = to_local.xform(clip.end());
  // A negative scale swaps the corners, so they are put in order again.
  clip_ = {Vec2{std::min(a.x, b.x), std::min(a.y, b.y)}, Vec2{std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

bool Painter::cut(Rect2& dest, Rect2* source) const {
  // Also keeps the divisions below from dividing by zero.
  if (dest.size.x <= 0.0f || dest.size.y <= 0.0f) return false;
  if (!clipped_) return true;
  const Rect2 kept = intersection(dest, clip_);
  if (kept.size.x <= 0.0f || kept.size.y <= 0.0f) return false;
  if (source) {
    // Source texels per destination unit. A 20-wide dest showing 10 texels has k = 0.5; cutting 5
    // off its left moves the source by 2.5 and leaves 7.5 texels.
    const Vec2 k{source->size.x / dest.size.x, source->size.y / dest.size.y};
    const Vec2 from = (kept.position - dest.position) * k;
    *source = {source->position + from, kept.size * k};
  }
  dest = kept;
  return true;
}

void Painter::rect(Rect2 r, Color color) {
  if (color.a <= 0.0f || !cut(r, nullptr)) return;
  canvas_.draw_rect(r, color);
}

// The side bars leave out the corners, so a translucent colour is not blended twice there. A 10x8
// outline of width 1 has sides 6 high.
void Painter::outline(Rect2 r, Color color, float width) {
  rect({r.position, {r.size.x, width}}, color);
  rect({{r.position.x, r.end().y - width}, {r.size.x, width}}, color);
  rect({{r.position.x, r.position.y + width}, {width, r.size.y - 2.0f * width}}, color);
  rect({{r.end().x - width, r.position.y + width}, {width, r.size.y - 2.0f * width}}, color);
}

void Painter::texture(const Texture& texture, Rect2 dest, Rect2 source, Color color) {
  if (color.a <= 0.0f || !cut(dest, &source)) return;
  canvas_.draw_texture_rect_region(texture, dest, nudged(source, texture.get_size()), color);
}

void Painter::clip_to(const Rect2& local) {
  clip_ = clipped_ ? intersection(clip_, local) : local;
  clipped_ = true;
}

void Painter::glyph(const FontStack& fonts, const FontStack::Found& found, Vec2 pen, Color color) {
  if (!found.glyph || found.glyph->source.size.x <= 0.0f) return;
  // Glyphs of the other fonts sit on the first font's baseline, as in laid-out text.
  const float baseline = fonts.ascent() - fonts.font(found.font).ascent();
  Rect2 dest{pen + Vec2{0.0f, baseline} + found.glyph->offset, found.glyph->size};
  Rect2 source = found.glyph->source;
  if (color.a <= 0.0f || !cut(dest, &source)) return;
  const Texture& atlas = font_atlas_texture(fonts.font_ptr(found.font));
  canvas_.draw_texture_rect_region(atlas, dest, nudged(source, atlas.get_size()), color);
}

void Painter::text(const FontStack& fonts, const TextLayout& layout, Vec2 origin, Color tint) {
  for (const GlyphQuad& q : layout.quads) {
    Rect2 dest{q.dest.position + origin, q.dest.size};
    Rect2 source = q.source;
    const Color color = q.color * tint;
    // Skips just this quad, since later ones may still be visible.
    if (color.a <= 0.0f || !cut(dest, &source)) continue;
    const Texture& atlas = font_atlas_texture(fonts.font_ptr(q.font));
    canvas_.draw_texture_rect_region(atlas, dest, nudged(source, atlas.get_size()), color);
  }
}

}  // namespace engine::ui
