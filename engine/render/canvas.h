#pragma once
// What canvas items draw with in `_draw`: textures, rectangles, lines, circles and
// polygons in the item's own space, tinted by the item's draw modulate. Draws are
// batched into few SDL_RenderGeometry calls; a batch ends when the texture or the
// blend mode changes.

#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/text/text_layout.h"

namespace engine {

class Renderer;
class Texture;
struct TextureRegion;

enum class BlendMode {
  MIX,  // ordinary alpha blending
  ADD,  // light: adds the colour times its alpha
};

// A vertex for `draw_triangles`: position in the drawing space, uv in texels.
struct CanvasVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

class Canvas {
 public:
  explicit Canvas(const Renderer& renderer);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Set by the drawer before each item: item space and the item's layer space (the
  // world, under a camera) to output pixels, and the item's draw modulate.
  void begin_item(const Transform2D& item_to_output, const Transform2D& layer_to_output, Color modulate);

  // Later draws of this item go through `local` first.
  void draw_set_transform(const Transform2D& local);
  // Later draws of this item are in its layer's coordinates, through `t` first:
  // particles in world space, trails.
  void draw_set_transform_layer(const Transform2D& t = {});

  void draw_texture(const Texture& texture, Vec2 position, Color color = {});
  void draw_texture_rect(const Texture& texture, Rect2 dest, Color color = {});
  // A negative width or height of `dest` mirrors the picture on that axis.
  void draw_texture_rect_region(const Texture& texture, Rect2 dest, Rect2 source, Color color = {});
  void draw_region(const TextureRegion& region, Rect2 dest, Color color = {});
  // An outline lies inside the rectangle, `width` thick.
  void draw_rect(Rect2 rect, Color color, bool filled = true, float width = 1.0f);
  void draw_line(Vec2 from, Vec2 to, Color color, float width = 1.0f);
  void draw_polyline(std::span<const Vec2> points, Color color, float width = 1.0f);
  // Colours and widths per point; a list of one entry serves every point.
  void draw_polyline_colors(std::span<const Vec2> points, std::span<const Color> colors,
                            std::span<const float> widths);
  void draw_circle(Vec2 center, float radius, Color color);
  // Angles in radians, clockwise on screen from the x axis.
  void draw_arc(Vec2 center, float radius, float start_angle, float end_angle, int segments, Color color,
                float width = 1.0f);
  // Filled as a fan from the first point: convex polygons.
  void draw_colored_polygon(std::span<const Vec2> points, Color color);
  // Lays `text` out (colour markup read) and draws it with its top-left corner at
  // `position`; `options.color` is the colour outside tags. Reuses one layout, so a
  // steady frame allocates nothing.
  void draw_text(const FontStack& fonts, std::string_view text, Vec2 position,
                 const TextLayoutOptions& options = {});
  // Draws a layout made before, its colours times `tint`.
  void draw_text_layout(const FontStack& fonts, const TextLayout& layout, Vec2 position, Color tint = {});
  // Raw triangles; `texture` may be null for plain colour.
  void draw_triangles(const Texture* texture, std::span<const CanvasVertex> vertices,
                      std::span<const int> indices);

  void set_blend_mode(BlendMode mode) { blend_ = mode; }
  BlendMode get_blend_mode() const { return blend_; }
  Color get_modulate() const { return modulate_; }
  // Replaces the tint for the rest of this item's draws (looks that ignore it).
  void set_modulate(Color modulate) { modulate_ = modulate; }
  // The output seen from the current drawing space (a bounding box), for culling.
  Rect2 get_visible_rect() const;

  // Sends the pending batch to the device.
  void flush();
  // Drops the pending batch (a new frame, a lost device).
  void discard();

 private:
  SDL_Color to_sdl(Color c) const;
  // Starts a batch when texture or blend differ from the pending one.
  void use(SDL_Texture* texture);
  void quad(Vec2 p0, Vec2 ex, Vec2 ey, float u0, float v0, float u1, float v1, SDL_Color c);
  void plain_quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color color);
  // Blits an axis-aligned picture in software at once; false when it must be geometry.
  bool copy_exactly(const Texture& texture, Rect2 dest, Rect2 source, Color color);
  // The blit, scaled or else mirrored by `flip` (SDL_RendererFlip bits), written
  // straight into an output in memory; false when SDL must do it.
  bool blit_to_memory(const Texture& texture, const SDL_Rect& from, const SDL_FRect& to, SDL_Color color,
                      int flip);
  // A filled rectangle written straight into an output in memory; false when SDL must
  // draw it.
  bool fill_to_memory(Rect2 rect, SDL_Color color);
  // Lines no wider than an output pixel, drawn by SDL directly; false for wider ones.
  bool draw_hairlines(std::span<const Vec2> points, std::span<const Color> colors, float widest);

  const Renderer& renderer_;
  Transform2D item_;
  Transform2D layer_;
  Transform2D current_;
  Color modulate_;
  BlendMode blend_ = BlendMode::MIX;

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batch_texture_ = nullptr;
  BlendMode batch_blend_ = BlendMode::MIX;
  std::vector<Vec2> scratch_;
  std::vector<SDL_FPoint> scratch_points_;
  TextLayout text_scratch_;
  bool reported_error_ = false;
};

}  // namespace engine
