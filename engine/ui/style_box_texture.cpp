/*
 * Cuts the picture and the target rect along the same four margins and paints up to nine matching
 * pieces. Corners keep their own size, while the pieces between them stretch with the rect.
 */
#include "engine/ui/style_box_texture.h"

#include "engine/ui/painter.h"

namespace engine::ui {

StyleBoxTexture::StyleBoxTexture(std::shared_ptr<const Texture> texture_, int patch, float padding)
    : texture(std::move(texture_)) {
  const float p = float(patch);
  patch_margin = {p, p, p, p};
  set_content_margin_all(p + padding);
}

void StyleBoxTexture::draw(Painter& painter, const Rect2& box, Color tint) const {
  if (!texture) return;
  const Rect2 rect = drawn_rect(box);
  const Rect2 src = region.size.x > 0.0f ? region : Rect2{{}, texture->get_size()};
  const auto [l, t, r, b] = patch_margin;
  // Column and row edges of the nine parts, in the picture and in the rect.
  const float sx[4] = {src.position.x, src.position.x + l, src.end().x - r, src.end().x};
  const float sy[4] = {src.position.y, src.position.y + t, src.end().y - b, src.end().y};
  // For a 16-texel picture with margins of 4 in a rect 40 wide, the columns are 0, 4, 12, 16 and
  // 0, 4, 36, 40, so the middle 8 texels cover 32 pixels.
  const float dx[4] = {rect.position.x, rect.position.x + l, rect.end().x - r, rect.end().x};
  const float dy[4] = {rect.position.y, rect.position.y + t, rect.end().y - b, rect.end().y};
  const Color c = modulate * tint;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !draw_center) continue;
      const Rect2 d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      const Rect2 s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      // A rect no larger than its two margins leaves a middle part of zero or negative size, which
      // is skipped.
      if (d.size.x <= 0.0f || d.size.y <= 0.0f || s.size.x <= 0.0f || s.size.y <= 0.0f) continue;
      painter.texture(*texture, d, s, c);
    }
  }
}

}  // namespace engine::ui
