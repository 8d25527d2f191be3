/*
 * Keeps a cached text layout and draws it around a pivot. Size, corner and drawing all go through
 * layout(), which compares the public fields with the copies taken at the last layout, so callers
 * can assign those fields directly without any notification. Without a usable font the layout is
 * empty.
 */
#include "engine/render/label_2d.h"

#include "engine/core/property_field.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

// Must cover every option that affects layout: one left out would keep a stale layout after it
// changes.
bool same(const TextLayoutOptions& a, const TextLayoutOptions& b) {
  return a.max_width == b.max_width && a.align == b.align && a.uppercase == b.uppercase &&
         a.markup == b.markup && a.color == b.color && a.line_spacing == b.line_spacing;
}

}  // namespace

Label2D::Label2D(std::string name, std::string text_) : Node2D(std::move(name)), text(std::move(text_)) {
  set_drawing();
}

const PropertyTable& Label2D::class_properties() {
  static const PropertyTable table{&Node2D::class_properties(),
                                   {field("text", &Label2D::text), field("pivot", &Label2D::pivot)}};
  return table;
}

const TextLayout& Label2D::layout() {
  if (!laid_out_ || text != laid_text_ || font != laid_font_ || !same(options, laid_options_)) {
    laid_text_ = text;
    laid_options_ = options;
    laid_font_ = font;
    laid_out_ = true;
    if (font && !font->empty()) {
      layout_text(*font, text, options, layout_);
    } else {
      layout_ = TextLayout{};
    }
  }
  return layout_;
}

Vec2 Label2D::get_size() {
  return layout().size;
}

Vec2 Label2D::corner() {
  // Whole pixels keep the glyphs crisp.
  const TextLayout& l = layout();
  // A 41x16 block with pivot (0.5, 0.5) starts at (-21, -8), since std::round takes -20.5 away
  // from zero.
  return {std::round(-l.size.x * pivot.x), std::round(-l.size.y * pivot.y)};
}

void Label2D::_draw(Canvas& canvas) {
  if (!font || font->empty()) return;
  const Vec2 at = corner();
  if (outline.a > 0.0f) {
    // The eight neighbouring pixels, drawn before the text so that the plain glyphs end up on top.
    constexpr Vec2 RING[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (Vec2 step : RING) canvas.draw_text_layout(*font, layout(), at + step, outline);
  }
  canvas.draw_text_layout(*font, layout(), at);
}

std::optional<Rect2> Label2D::get_draw_rect() {
  if (!font || font->empty()) return Rect2{};
  // Outlines and shadows of colour markup reach a pixel or two past the glyphs.
  return Rect2{corner(), layout().size}.grow(2.0f);
}

}  // namespace engine
