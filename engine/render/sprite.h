#pragma once
// A picture on a node: a whole texture, a region of an atlas, or one cell of a
// sheet cut into hframes x vframes.

#include <memory>

#include "engine/render/sprite_base.h"
#include "engine/render/texture_region.h"

namespace engine {

class Sprite : public SpriteBase {
 public:
  explicit Sprite(std::string name = {});

  std::shared_ptr<const Texture> texture;
  bool region_enabled = false;
  Rect2 region_rect;
  int hframes = 1;
  int vframes = 1;
  int frame = 0;

  // Shows this region of its texture.
  void set_region(const TextureRegion& region);
  // The part of the texture shown.
  Rect2 get_source_rect() const;
  // Where it lies in its own space.
  Rect2 get_rect() const { return frame_rect(get_source_rect().size); }

  void _draw(Canvas& canvas) override;
  std::optional<Rect2> get_draw_rect() override;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }
};

}  // namespace engine
