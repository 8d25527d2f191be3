/*
 * Turns drawing calls into triangles gathered in one vertex and index list, and hands them to SDL
 * as a batch when the texture, blend mode or size calls for it. begin_item() sets the transforms
 * and tint for the calls after it. Code that adds vertices calls use() first and reads its base
 * index afterwards, since use() may empty the lists. Paths that draw at once (exact copies, memory
 * fills, hairlines) flush the gathered batch beforehand, which keeps the drawing order.
 */
#include "engine/render/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/render/font_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/software_blit.h"
#include "engine/render/texture.h"
#include "engine/render/texture_region.h"

namespace engine {
namespace {

// Keeps a batch's index values and memory in a comfortable range.
constexpr size_t MAX_BATCH_VERTICES = 1 << 15;

Vec2 perpendicular(Vec2 v) {
  return {-v.y, v.x};
}

SDL_FPoint to_point(Vec2 v) {
  return {v.x, v.y};
}

SDL_BlendMode to_sdl_blend(BlendMode mode) {
  return mode == BlendMode::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

Canvas::Canvas(const Renderer& renderer) : renderer_(renderer) {
  vertices_.reserve(1024);
  indices_.reserve(1536);
}

void Canvas::begin_item(const Transform2D& item_to_output, const Transform2D& layer_to_output,
                        Color modulate) {
  item_ = item_to_output;
  // Kept beside the item's transform so that draw_set_transform_layer() can step out of the item's
  // own placement.
  layer_ = layer_to_output;
  current_ = item_to_output;
  modulate_ = modulate;
  blend_ = BlendMode::MIX;
}

void Canvas::draw_set_transform(const Transform2D& local) {
  // Starts from the item's transform again, so successive calls replace each other instead of
  // adding up.
  current_ = item_ * local;
}

void Canvas::draw_set_transform_layer(const Transform2D& t) {
  current_ = layer_ * t;
}

SDL_Color Canvas::to_sdl(Color c) const {
  // Clamped after the tint is multiplied in, then rounded to the nearest step: 0.5 becomes 128.
  auto channel = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(c.r * modulate_.r), channel(c.g * modulate_.g), channel(c.b * modulate_.b),
          channel(c.a * modulate_.a)};
}

void Canvas::use(SDL_Texture* texture) {
  // The size is tested before a shape is added, so a shape may run past the limit but is not split
  // between batches, which would break its indices.
  if (texture != batch_texture_ || blend_ != batch_blend_ || vertices_.size() >= MAX_BATCH_VERTICES) {
    flush();
    batch_texture_ = texture;
    batch_blend_ = blend_;
  }
}

void Canvas::flush() {
  // Without an SDL renderer the geometry is dropped, so the lists do not grow for ever.
  if (indices_.empty() || !renderer_.sdl()) {
    discard();
    return;
  }
  if (batch_texture_) {
    // SDL keeps the blend mode on the texture for textured geometry and on the renderer for plain
    // geometry, hence the two calls.
    SDL_SetTextureBlendMode(batch_texture_, to_sdl_blend(batch_blend_));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.sdl(), to_sdl_blend(batch_blend_));
  }
  if (SDL_RenderGeometry(renderer_.sdl(), batch_texture_, vertices_.data(), int(vertices_.size()),
                         indices_.data(), int(indices_.size())) != 0 &&
      !reported_error_) {
    // Logged once per canvas; a lasting failure would otherwise write a line at each flush.
    reported_error_ = true;
    log_error(std::string("Cannot draw geometry: ") + SDL_GetError());
  }
  discard();
}

void Canvas::discard() {
  vertices_.clear();
  indices_.clear();
}

// Takes a corner and two edge vectors already in output space, so rotated and skewed quads work
// too. The two triangles share the diagonal from p0 to p0 + ex + ey. The caller must have called
// use().
void Canvas::quad(Vec2 p0, Vec2 ex, Vec2 ey, float u0, float v0, float u1, float v1, SDL_Color c) {
  const int base = int(vertices_.size());
  vertices_.push_back({to_point(p0), c, {u0, v0}});
  vertices_.push_back({to_point(p0 + ex), c, {u1, v0}});
  vertices_.push_back({to_point(p0 + ex + ey), c, {u1, v1}});
  vertices_.push_back({to_point(p0 + ey), c, {u0, v1}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Unlike quad(), takes local corners and selects the untextured batch itself. The corners must go
// round the outline in order, since the triangles are a-b-c and a-c-d.
void Canvas::plain_quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color color) {
  use(nullptr);
  const int base = int(vertices_.size());
  for (Vec2 p : {a, b, c, d}) vertices_.push_back({to_point(current_.xform(p)), color, {0.0f, 0.0f}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Canvas::draw_texture(const Texture& texture, Vec2 position, Color color) {
  draw_texture_rect(texture, {position, texture.get_size()}, color);
}

void Canvas::draw_texture_rect(const Texture& texture, Rect2 dest, Color color) {
  draw_texture_rect_region(texture, dest, {{}, texture.get_size()}, color);
}

void Canvas::draw_texture_rect_region(const Texture& texture, Rect2 dest, Rect2 source, Color color) {
  if (copy_exactly(texture, dest, source, color)) return;
  SDL_Texture* sdl = texture.sdl_texture(renderer_);
  if (!sdl) return;
  use(sdl);
  // Source rectangles are in texels and SDL wants 0 to 1: texel 16 of a texture 64 wide becomes
  // 0.25.
  const float iw = 1.0f / float(texture.get_width()), ih = 1.0f / float(texture.get_height());
  // The corner gets the full transform, but the edges only the axes, as the translation must count
  // once.
  quad(current_.xform(dest.position), current_.x * dest.size.x, current_.y * dest.size.y,
       source.position.x * iw, source.position.y * ih, source.end().x * iw, source.end().y * ih,
       to_sdl(color));
}

bool Canvas::copy_exactly(const Texture& texture, Rect2 dest, Rect2 source, Color color) {
  // SDL 2.26's software renderer draws an axis-aligned textured quad as a blit whose
  // texels it recovers from the float texture coordinates by truncation, losing a
  // texel now and then (and, mirrored, the mirroring). Blitting it here from the
  // whole-texel source keeps every texel. Batching gains nothing in software.
  if (!renderer_.is_software() || current_.x.y != 0.0f || current_.y.x != 0.0f) return false;
  // Forgives small float error: 15.98 passes as 16, while 15.5 sends the draw to the batch.
  const auto whole = [](float v) { return std::abs(v - std::round(v)) < 0.05f; };
  if (!whole(source.position.x) || !whole(source.position.y) || !whole(source.size.x) ||
      !whole(source.size.y)) {
    return false;
  }
  // A negative scale swaps the corners. With x scaled by -2, a dest from 0 to 16 maps to 0 and
  // -32: the rectangle starts at -32, is 32 wide and gets the horizontal flip.
  const Vec2 a = current_.xform(dest.position), b = current_.xform(dest.end());
  const SDL_Rect from{int(std::lround(source.position.x)), int(std::lround(source.position.y)),
                      int(std::lround(source.size.x)), int(std::lround(source.size.y))};
  const SDL_FRect to{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  const int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y < a.y ? SDL_FLIP_VERTICAL : 0);
  // What was gathered before this copy has to be drawn beneath it.
  flush();
  const SDL_Color c = to_sdl(color);
  if (blit_to_memory(texture, from, to, c, flip)) return true;
  SDL_Texture* sdl = texture.sdl_texture(renderer_);
  // True although nothing was drawn: without an SDL texture the caller's batch path could not draw
  // it either.
  if (!sdl) return true;
  SDL_SetTextureColorMod(sdl, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdl, c.a);
  SDL_SetTextureBlendMode(sdl, to_sdl_blend(blend_));
  // The plain copy skips the temporary picture a software mirror needs.
  if (flip == 0) {
    SDL_RenderCopyF(renderer_.sdl(), sdl, &from, &to);
  } else {
    SDL_RenderCopyExF(renderer_.sdl(), sdl, &from, &to, 0.0, nullptr, SDL_RendererFlip(flip));
  }
  // These values stay on the texture, which others may share, so they go back to neutral.
  SDL_SetTextureColorMod(sdl, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdl, 255);
  return true;
}

// Writes the copy straight into the renderer's memory surface. False means nothing was written and
// the caller should go through SDL; the checks therefore all come before the first write.
bool Canvas::blit_to_memory(const Texture& texture, const SDL_Rect& from, const SDL_FRect& to,
                            SDL_Color color, int flip) {
  SDL_Surface* output = renderer_.memory_output();
  if (!output) return false;
  // SDL truncates the corner and size to whole pixels and blits unscaled when the
  // size is the source's, else scales. A mirrored scaled copy, or a source reaching
  // past the picture, stays with SDL.
  constexpr float FAR = 1e9f;
  // Converting a float outside int's range is undefined, so far-off values leave before the casts.
  if (std::abs(to.x) > FAR || std::abs(to.y) > FAR || to.w > FAR || to.h > FAR) return false;
  const PixelRect dest{int(to.x), int(to.y), int(to.w), int(to.h)};
  const bool scaled = dest.w != from.w || dest.h != from.h;
  if (scaled && (flip != 0 || dest.w <= 0 || dest.h <= 0 || from.w <= 0 || from.h <= 0)) return false;
  const int width = texture.get_width(), height = texture.get_height();
  if (from.x < 0 || from.y < 0 || from.x + from.w > width || from.y + from.h > height) return false;
  // SDL queues its drawing; commands still waiting would otherwise run later and cover the pixels
  // written here.
  SDL_RenderFlush(renderer_.sdl());
  const uint8_t tint[4] = {color.r, color.g, color.b, color.a};
  const PixelTarget target{static_cast<uint8_t*>(output->pixels), output->w, output->h, output->pitch};
  if (scaled) {
    software_blit_scaled(texture, {from.x, from.y, from.w, from.h}, dest, tint, blend_, target);
    return true;
  }
  const Texture* picture = &texture;
  PixelRect part{from.x, from.y, from.w, from.h};
  BlitRoute route = BlitRoute::DIRECT;
  if (flip != 0) {
    const bool horizontal = flip & SDL_FLIP_HORIZONTAL, vertical = flip & SDL_FLIP_VERTICAL;
    picture = &texture.mirrored(horizontal, vertical);
    // The same texels lie at the other end of the mirrored picture: in a width of 64, a part at 8
    // that is 16 wide starts at 40.
    if (horizontal) part.x = width - from.x - from.w;
    if (vertical) part.y = height - from.y - from.h;
    // SDL mirrors a whole picture as it is, a part of one through a copy.
    const bool whole = from.x == 0 && from.y == 0 && from.w == width && from.h == height;
    if (!whole) route = BlitRoute::REORDERED_COPY;
  }
  software_blit(*picture, part, dest.x, dest.y, tint, blend_, target, route);
  return true;
}

// Returns false without drawing when the rectangle does not qualify, and draw_rect() then adds it
// to the batch.
bool Canvas::fill_to_memory(Rect2 rect, SDL_Color color) {
  // SDL fills a batch's axis-aligned rectangle of one colour as a rectangle; one with
  // a corner between pixels, mirrored or empty, or added light, stays with SDL.
  SDL_Surface* output = renderer_.memory_output();
  if (!output || blend_ != BlendMode::MIX || current_.x.y != 0.0f || current_.y.x != 0.0f) return false;
  const Vec2 a = current_.xform(rect.position), b = current_.xform(rect.end());
  constexpr float FAR = 1e9f;
  for (float v : {a.x, a.y, b.x, b.y}) {
    // The first test also turns away NaN and the second infinities, so the casts to int below are
    // defined.
    if (v != std::floor(v) || std::abs(v) > FAR) return false;
  }
  if (a.x >= b.x || a.y >= b.y) return false;
  // Two queues must empty in this order: the canvas's batch goes into SDL's, then SDL's goes into
  // the pixels.
  flush();
  SDL_RenderFlush(renderer_.sdl());
  const int x = int(a.x), y = int(a.y);
  const uint8_t fill[4] = {color.r, color.g, color.b, color.a};
  software_fill_rect({x, y, int(b.x) - x, int(b.y) - y}, fill,
                     {static_cast<uint8_t*>(output->pixels), output->w, output->h, output->pitch});
  return true;
}

void Canvas::draw_region(const TextureRegion& region, Rect2 dest, Color color) {
  if (region.texture) draw_texture_rect_region(*region.texture, dest, region.region, color);
}

void Canvas::draw_rect(Rect2 rect, Color color, bool filled, float width) {
  const Vec2 a = rect.position, b = rect.end();
  // Borders that would meet in the middle are drawn as one fill: a width of 5 in a rectangle 10
  // high already does. Overlapping strips would blend a translucent colour twice.
  if (filled || width * 2.0f >= std::min(rect.size.x, rect.size.y)) {
    if (fill_to_memory(rect, to_sdl(color))) return;
    plain_quad(a, {b.x, a.y}, b, {a.x, b.y}, to_sdl(color));
    return;
  }
  const SDL_Color c = to_sdl(color);
  // Top and bottom strips take the full width and the side strips fit between them, so no corner
  // is blended twice.
  plain_quad(a, {b.x, a.y}, {b.x, a.y + width}, {a.x, a.y + width}, c);
  plain_quad({a.x, b.y - width}, {b.x, b.y - width}, b, {a.x, b.y}, c);
  plain_quad({a.x, a.y + width}, {a.x + width, a.y + width}, {a.x + width, b.y - width}, {a.x, b.y - width},
             c);
  plain_quad({b.x - width, a.y + width}, {b.x, a.y + width}, {b.x, b.y - width}, {b.x - width, b.y - width},
             c);
}

void Canvas::draw_line(Vec2 from, Vec2 to, Color color, float width) {
  const Vec2 points[2] = {from, to};
  draw_polyline(points, color, width);
}

// Returns false when the line is too wide on screen, measured along the longer axis of the
// transform, and the caller then builds a strip. Width 1 is a hairline at scale 1, but not at
// scale 2.
bool Canvas::draw_hairlines(std::span<const Vec2> points, std::span<const Color> colors, float widest) {
  // Strips a pixel wide or less drop pixels on diagonals; SDL's own lines do not.
  if (widest * std::max(current_.x.length(), current_.y.length()) > 1.5f || !renderer_.sdl()) return false;
  flush();
  SDL_SetRenderDrawBlendMode(renderer_.sdl(), to_sdl_blend(blend_));
  scratch_points_.clear();
  for (Vec2 p : points) scratch_points_.push_back(to_point(current_.xform(p)));
  // One colour lets the whole line go out in one call; several need the draw colour set for each
  // segment.
  if (colors.size() == 1) {
    const SDL_Color c = to_sdl(colors[0]);
    SDL_SetRenderDrawColor(renderer_.sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderDrawLinesF(renderer_.sdl(), scratch_points_.data(), int(scratch_points_.size()));
    return true;
  }
  for (size_t i = 0; i + 1 < scratch_points_.size(); ++i) {
    // A segment takes the colour of its first point, and the last colour repeats when there are
    // fewer colours than segments.
    const SDL_Color c = to_sdl(colors[std::min(i, colors.size() - 1)]);
    SDL_SetRenderDrawColor(renderer_.sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_.sdl(), scratch_points_[i].x, scratch_points_[i].y, scratch_points_[i + 1].x,
                        scratch_points_[i + 1].y);
  }
  return true;
}

void Canvas::draw_polyline(std::span<const Vec2> points, Color color, float width) {
  // The spans point at this call's own parameters, which outlive the use made of them.
  draw_polyline_colors(points, std::span<const Color>(&color, 1), std::span<const float>(&width, 1));
}

void Canvas::draw_polyline_colors(std::span<const Vec2> points, std::span<const Color> colors,
                                  std::span<const float> widths) {
  if (points.size() < 2 || colors.empty() || widths.empty()) return;
  if (draw_hairlines(points, colors, *std::max_element(widths.begin(), widths.end()))) return;
  use(nullptr);
  const size_t n = points.size();
  const int base = int(vertices_.size());
  // A closed line (last point on the first) joins its ends like any other corner.
  const bool closed = n > 2 && points.front() == points.back();
  for (size_t i = 0; i < n; ++i) {
    // In a closed line the first and last points coincide, so the neighbour across the seam is one
    // further in: points[n - 2] before the first, points[1] after the last.
    const Vec2 before = i > 0 ? points[i - 1] : closed ? points[n - 2] : points[i];
    const Vec2 after = i + 1 < n ? points[i + 1] : closed ? points[1] : points[i];
    const Vec2 in = (points[i] - before).normalized();
    const Vec2 out = (after - points[i]).normalized();
    // Mitred joints, capped so sharp turns do not spike.
    Vec2 normal = perpendicular(in + out).normalized();
    // A line that doubles straight back makes in + out zero and leaves no mitre direction, so the
    // plain perpendicular is used.
    if (normal == Vec2{}) normal = perpendicular(out == Vec2{} ? in : out);
    const Vec2 side = perpendicular(in == Vec2{} ? out : in);
    // Lengthens the offset so the strip keeps its width round a corner: a right angle gives 1 /
    // 0.707, about 1.41. The floor of 0.5 holds it to 2.
    const float miter = std::min(2.0f, 1.0f / std::max(0.5f, std::abs(normal.dot(side))));
    const float half = widths[std::min(i, widths.size() - 1)] * 0.5f * miter;
    const SDL_Color c = to_sdl(colors[std::min(i, colors.size() - 1)]);
    vertices_.push_back({to_point(current_.xform(points[i] + normal * half)), c, {0.0f, 0.0f}});
    vertices_.push_back({to_point(current_.xform(points[i] - normal * half)), c, {0.0f, 0.0f}});
  }
  // Point i owns vertices base + 2i and base + 2i + 1, one on either side. With base 0, segment 1
  // becomes triangles 2-4-5 and 2-5-3.
  for (int i = 0; i + 1 < int(n); ++i) {
    const int a = base + 2 * i;
    indices_.insert(indices_.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
  }
}

void Canvas::draw_circle(Vec2 center, float radius, Color color) {
  const float out_radius = radius * current_.x.length();
  // Detail follows the size on screen: a radius of 40 gets 60 segments, one below 8 gets 12 and
  // one above about 85 gets 128. Only the x axis's scale is measured.
  const int segments = std::clamp(int(out_radius * 1.5f), 12, 128);
  use(nullptr);
  const SDL_Color c = to_sdl(color);
  const int base = int(vertices_.size());
  vertices_.push_back({to_point(current_.xform(center)), c, {0.0f, 0.0f}});
  for (int i = 0; i < segments; ++i) {
    const Vec2 p =
        center + Vec2::from_angle(float(i) * 2.0f * std::numbers::pi_v<float> / float(segments)) * radius;
    vertices_.push_back({to_point(current_.xform(p)), c, {0.0f, 0.0f}});
  }
  for (int i = 0; i < segments; ++i) {
    // The centre is at base and the rim starts at base + 1. The remainder joins the last rim point
    // to the first: with 12 segments, i = 11 uses base + 12 and base + 1.
    indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % segments});
  }
}

void Canvas::draw_arc(Vec2 center, float radius, float start_angle, float end_angle, int segments,
                      Color color, float width) {
  if (segments < 1) return;
  scratch_.clear();
  // One more point than segments, as both ends are included.
  for (int i = 0; i <= segments; ++i) {
    // An end angle below the start is fine; the arc then runs the other way.
    const float a = start_angle + (end_angle - start_angle) * float(i) / float(segments);
    scratch_.push_back(center + Vec2::from_angle(a) * radius);
  }
  // A full turn closes exactly, so the line joins its ends.
  if (std::abs(end_angle - start_angle) >= 2.0f * std::numbers::pi_v<float> - 1e-4f)
    scratch_.back() = scratch_.front();
  draw_polyline(scratch_, color, width);
}

// Fills a fan from the first point, so the outline must be convex, or at least visible as a whole
// from that point. Fewer than three points draw nothing.
void Canvas::draw_colored_polygon(std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;
  use(nullptr);
  const SDL_Color c = to_sdl(color);
  const int base = int(vertices_.size());
  for (Vec2 p : points) vertices_.push_back({to_point(current_.xform(p)), c, {0.0f, 0.0f}});
  for (int i = 1; i + 1 < int(points.size()); ++i)
    indices_.insert(indices_.end(), {base, base + i, base + i + 1});
}

void Canvas::draw_triangles(const Texture* texture, std::span<const CanvasVertex> vertices,
                            std::span<const int> indices) {
  // Checked before anything is added, because a bad index plus the base could reach another
  // shape's vertices in the batch. Empty lists pass.
  const bool bad_index =
      std::any_of(indices.begin(), indices.end(), [&](int i) { return i < 0 || i >= int(vertices.size()); });
  if (bad_index || indices.size() % 3 != 0) {
    log_error("Invalid triangle list: " + std::to_string(indices.size()) + " indices for " +
              std::to_string(vertices.size()) + " vertices");
    return;
  }
  SDL_Texture* sdl = texture ? texture->sdl_texture(renderer_) : nullptr;
  // A null texture means plain colour; a texture that yields no SDL texture draws nothing instead
  // of falling back to that.
  if (texture && !sdl) return;
  use(sdl);
  const float iw = texture ? 1.0f / float(texture->get_width()) : 0.0f;
  const float ih = texture ? 1.0f / float(texture->get_height()) : 0.0f;
  const int base = int(vertices_.size());
  for (const CanvasVertex& v : vertices) {
    vertices_.push_back({to_point(current_.xform(v.position)), to_sdl(v.color), {v.uv.x * iw, v.uv.y * ih}});
  }
  // The caller's indices count from its own first vertex, so they are moved to where that vertex
  // landed in the batch.
  for (int i : indices) indices_.push_back(base + i);
}

void Canvas::draw_text(const FontStack& fonts, std::string_view text, Vec2 position,
                       const TextLayoutOptions& options) {
  if (fonts.empty()) return;
  // The scratch layout is overwritten by the next draw_text(), so nothing may hold on to it.
  layout_text(fonts, text, options, text_scratch_);
  draw_text_layout(fonts, text_scratch_, position);
}

void Canvas::draw_text_layout(const FontStack& fonts, const TextLayout& layout, Vec2 position, Color tint) {
  for (const GlyphQuad& q : layout.quads) {
    // Looked up per glyph, since one layout may mix fonts of the stack; neighbouring glyphs from
    // the same atlas can still share a batch.
    const Texture& atlas = font_atlas_texture(fonts.font_ptr(q.font));
    draw_texture_rect_region(atlas, {q.dest.position + position, q.dest.size}, q.source, q.color * tint);
  }
}

// The output's area in the local coordinates of the current transform, useful for skipping what
// lies outside. All four corners are mapped back because under rotation any of them can be the
// outermost. At scale 2, an output of 640x360 gives 320x180.
Rect2 Canvas::get_visible_rect() const {
  const ScreenSize out = renderer_.output_size();
  const Transform2D inv = current_.affine_inverse();
  Rect2 r{inv.xform({0.0f, 0.0f}), {}};
  r = r.expand_to(inv.xform({float(out.width), 0.0f}));
  r = r.expand_to(inv.xform({float(out.width), float(out.height)}));
  return r.expand_to(inv.xform({0.0f, float(out.height)}));
}

}  // namespace engine
