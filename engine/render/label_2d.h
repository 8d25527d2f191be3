#pragma once
// Text on a node: floating damage numbers, level-up texts, captions. Colour markup
// is read. The layout is redone only when the text, the font or an option changed.

#include <memory>
#include <string>

#include "engine/core/node2d.h"
#include "engine/text/text_layout.h"

namespace engine {

class Label2D : public Node2D {
 public:
  explicit Label2D(std::string name = {}, std::string text = {});

  std::shared_ptr<const FontStack> font;
  std::string text;
  // Colour outside tags, wrapping width, alignment, upper-casing.
  TextLayoutOptions options;
  // The point of the text block that sits on the node: (0, 0) its top-left corner,
  // (0.5, 0.5) its centre.
  Vec2 pivot;
  // When not transparent, a one-pixel ring drawn under the glyphs in their colour times
  // this one (black gives black): the text stays readable over any background.
  Color outline{0.0f, 0.0f, 0.0f, 0.0f};

  // The laid-out size (zero without a font).
  Vec2 get_size();

  void _draw(Canvas& canvas) override;
  std::optional<Rect2> get_draw_rect() override;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 private:
  const TextLayout& layout();
  // Where the text block's top-left corner sits.
  Vec2 corner();

  TextLayout layout_;
  std::string laid_text_;
  TextLayoutOptions laid_options_;
  std::shared_ptr<const FontStack> laid_font_;
  bool laid_out_ = false;
};

}  // namespace engine
