/*
 * Keeps one texture per living font atlas, built on first request and found again through the id
 * stored on the font.
 */
#include "engine/render/font_texture.h"

#include <unordered_map>

#include "engine/core/frame_notes.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {
namespace {

struct Entry {
  std::weak_ptr<const Font> font;
  std::unique_ptr<Texture> texture;
};

std::unordered_map<uint64_t, Entry>& entries() {
  // Never deleted, so no texture is destroyed during static teardown.
  static auto* map = new std::unordered_map<uint64_t, Entry>;
  return *map;
}

}  // namespace

const Texture& font_atlas_texture(const std::shared_ptr<const Font>& font) {
  auto& map = entries();
  // The id must also lead back to this same font object, otherwise a new texture is made.
  if (auto it = map.find(font->texture_id()); it != map.end() && it->second.font.lock() == font) {
    return *it->second.texture;
  }
  FrameNoteScope note("font atlas");
  // Textures of dead fonts are released only here, on a miss.
  std::erase_if(map, [](const auto& kv) { return kv.second.font.expired(); });
  static uint64_t next_id = 1;
  const uint64_t id = next_id++;
  const auto pixels = font->atlas_pixels();
  Image image{font->atlas_width(), font->atlas_height(), {pixels.begin(), pixels.end()}};
  Entry& e = map[id];
  e.font = font;
  e.texture = std::make_unique<Texture>(std::move(image), font->atlas_path());
  font->set_texture_id(id);
  return *e.texture;
}

}  // namespace engine
