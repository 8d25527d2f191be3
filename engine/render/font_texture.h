#pragma once
// The texture of a font's atlas, made once per font and found again through the
// font's texture id slot. A font that is gone leaves its entry to be reclaimed.

#include <memory>

namespace engine {

class Font;
class Texture;

// Never null for a font; the texture lives while the font does.
const Texture& font_atlas_texture(const std::shared_ptr<const Font>& font);

}  // namespace engine
