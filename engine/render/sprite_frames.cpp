/*
 * Keeps animations in a plain list searched by name from the front, which gives each name a single
 * entry.
 */
#include "engine/render/sprite_frames.h"

#include <algorithm>

namespace engine {

SpriteFrames::Animation& SpriteFrames::add_animation(std::string name, std::vector<TextureRegion> frames,
                                                     double speed, bool loop) {
  auto it = std::find_if(animations_.begin(), animations_.end(),
                         [&](const Animation& a) { return a.name == name; });
  // A known name keeps its entry and place; only its contents are replaced. A new one may move the
  // list's storage, ending references handed out earlier.
  if (it == animations_.end())
    it = animations_.insert(animations_.end(), Animation{std::move(name), {}, 0, true});
  it->frames = std::move(frames);
  it->speed = speed;
  it->loop = loop;
  return *it;
}

const SpriteFrames::Animation* SpriteFrames::find(std::string_view name) const {
  auto it = std::find_if(animations_.begin(), animations_.end(),
                         [&](const Animation& a) { return a.name == name; });
  return it == animations_.end() ? nullptr : &*it;
}

}  // namespace engine
