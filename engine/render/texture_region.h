#pragma once
// A rectangle of a shared texture: one sprite, tile or animation frame of an atlas.

#include <memory>

#include "engine/math/rect2.h"
#include "engine/render/texture.h"

namespace engine {

struct TextureRegion {
  std::shared_ptr<const Texture> texture;
  Rect2 region;  // in texels

  // The whole texture.
  static TextureRegion whole(std::shared_ptr<const Texture> texture) {
    const Rect2 all{{}, texture ? texture->get_size() : Vec2{}};
    return {std::move(texture), all};
  }
  Vec2 get_size() const { return region.size; }
  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
