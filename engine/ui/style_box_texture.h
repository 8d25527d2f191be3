#pragma once
// A pixel-art frame drawn as a nine-patch: the corners of the picture keep their
// size, the edges and the middle stretch to fill the rect.

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/style_box.h"

namespace engine::ui {

class StyleBoxTexture : public StyleBox {
 public:
  StyleBoxTexture() = default;
  // The whole picture with `patch` pixels of corner on every side; the content
  // margin is the patch plus `padding`.
  StyleBoxTexture(std::shared_ptr<const Texture> texture, int patch, float padding = 1.0f);

  std::shared_ptr<const Texture> texture;
  // Part of the texture used (texels); empty: the whole texture.
  Rect2 region;
  // Left, top, right, bottom: texels of the picture that do not stretch.
  std::array<float, 4> patch_margin{0, 0, 0, 0};
  Color modulate;
  bool draw_center = true;

  void draw(Painter& painter, const Rect2& rect, Color tint = {}) const override;
};

}  // namespace engine::ui
