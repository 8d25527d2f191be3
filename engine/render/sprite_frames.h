#pragma once
// Named animations for an AnimatedSprite: each a list of frames (atlas regions), a
// speed in frames per second and whether it loops. Shared by every sprite of a kind.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture_region.h"

namespace engine {

class SpriteFrames {
 public:
  struct Animation {
    std::string name;
    std::vector<TextureRegion> frames;
    double speed = 5.0;  // frames per second
    bool loop = true;
  };

  // Adds an animation, or resets the one of that name.
  Animation& add_animation(std::string name, std::vector<TextureRegion> frames, double speed = 5.0,
                           bool loop = true);
  // Null when there is none of that name.
  const Animation* find(std::string_view name) const;
  bool has_animation(std::string_view name) const { return find(name) != nullptr; }
  const std::vector<Animation>& animations() const { return animations_; }

 private:
  std::vector<Animation> animations_;
};

}  // namespace engine
