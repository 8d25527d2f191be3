/*
 * Shows a texture, or one cell of it, as a drawable node. The fields are read afresh on each draw:
 * the source rectangle is worked out from the region and the frame, and the base class places,
 * flips and colours it. Without a texture nothing is drawn.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/property_field.h"
#include "engine/render/texture_store.h"

namespace engine {

Sprite::Sprite(std::string name) : SpriteBase(std::move(name)) {}

const PropertyTable& Sprite::class_properties() {
  static const PropertyTable table{
      &SpriteBase::class_properties(),
      {field("region_enabled", &Sprite::region_enabled), field("hframes", &Sprite::hframes),
       field("vframes", &Sprite::vframes), field("frame", &Sprite::frame),
       // By path, through the texture store.
       Property{"texture",
                [](const Object& o) {
                  const auto& t = static_cast<const Sprite&>(o).texture;
                  return Value(t ? t->path() : std::string());
                },
                [](Object& o, const Value& v) {
                  if (!v.is_string()) return false;
                  // True means only that the value was a string; whatever the store returns
                  // replaces the texture.
                  static_cast<Sprite&>(o).texture = TextureStore::instance().get(v.get<std::string>());
                  return true;
                }}}};
  return table;
}

// The frame fields stay as they were, so the region too is cut into cells.
void Sprite::set_region(const TextureRegion& region) {
  texture = region.texture;
  region_rect = region.region;
  region_enabled = true;
}

Rect2 Sprite::get_source_rect() const {
  if (!texture) return {};
  const Rect2 base = region_enabled ? region_rect : Rect2{{}, texture->get_size()};
  const int columns = std::max(hframes, 1), rows = std::max(vframes, 1);
  // A frame out of range shows the first or last cell.
  const int cell = std::clamp(frame, 0, columns * rows - 1);
  const Vec2 size{base.size.x / float(columns), base.size.y / float(rows)};
  // Cells count along rows first: on a 64x32 sheet of 4 x 2, frame 5 is column 1, row 1, at (16,
  // 16).
  return {base.position + Vec2{float(cell % columns), float(cell / columns)} * size, size};
}

void Sprite::_draw(Canvas& canvas) {
  if (texture) draw_frame(canvas, *texture, get_source_rect());
}

std::optional<Rect2> Sprite::get_draw_rect() {
  return texture ? drawn_rect(get_source_rect().size) : Rect2{};
}

}  // namespace engine
