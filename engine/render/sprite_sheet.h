#pragma once
// A sprite sheet as the art tools write it (tools/pixel_art): one picture cut into
// equal frames laid out left to right, named animations with their speed and
// looping, and the origin pixel that sits on the node's position (the feet of a
// walker, the centre of a burst). A sheet loads once per path; every sprite of a
// kind shares it.

#include <memory>
#include <string_view>

#include "engine/math/vec2.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture_region.h"

namespace engine {

class AnimatedSprite;
class Sprite;

class SpriteSheet {
 public:
  // The sheet described by the JSON file at `path` (relative paths from the texture
  // store's root, as textures), read on the first call. A missing or faulty file is
  // logged once ("Cannot load sprite sheet: " + path) and gives an empty sheet, whose
  // sprites draw nothing.
  static std::shared_ptr<const SpriteSheet> load(std::string_view path);
  // Forgets every sheet read so far (sprites keep theirs alive).
  static void clear_cache();

  const std::shared_ptr<const SpriteFrames>& frames() const { return frames_; }
  Vec2 frame_size() const { return frame_size_; }
  Vec2 origin() const { return origin_; }
  bool empty() const { return frames_->animations().empty(); }

  // Gives `sprite` the sheet's animations, centred so the origin pixel lies on the node.
  void apply(AnimatedSprite& sprite) const;
  // Shows one frame of `animation` on a still sprite, placed the same way.
  void apply(Sprite& sprite, std::string_view animation = "default", int frame = 0) const;

 private:
  SpriteSheet();

  std::shared_ptr<const SpriteFrames> frames_;
  Vec2 frame_size_;
  Vec2 origin_;
};

}  // namespace engine
