/*
 * Maps path or name to a shared texture. get answers from the map first and otherwise reads the
 * PNG below the root, while add puts a picture made in code into the same map, so a later get of
 * that name finds it without touching the disk.
 */
#include "engine/render/texture_store.h"

#include <system_error>

#include "engine/core/frame_notes.h"
#include "engine/core/log.h"

namespace engine {

TextureStore& TextureStore::instance() {
  static TextureStore store;
  return store;
}

std::shared_ptr<const Texture> TextureStore::placeholder() {
  static const std::shared_ptr<const Texture> checker = [] {
    constexpr int SIZE = 16;
    Image image{SIZE, SIZE, std::vector<uint8_t>(SIZE * SIZE * 4)};
    for (int y = 0; y < SIZE; ++y) {
      for (int x = 0; x < SIZE; ++x) {
        // Squares are 4 pixels wide: (0, 0) sums to 0 and is magenta, (4, 0) sums to 1 and is
        // black, (4, 4) sums to 2 and is magenta again.
        const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
        uint8_t* p = &image.rgba[size_t(y * SIZE + x) * 4];
        p[0] = magenta ? 255 : 0;
        p[1] = 0;
        p[2] = magenta ? 255 : 0;
        p[3] = 255;
      }
    }
    return std::make_shared<const Texture>(std::move(image), "placeholder");
  }();
  return checker;
}

std::shared_ptr<const Texture> TextureStore::get(std::string_view path) {
  const std::string key(path);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  FrameNoteScope note("texture", path);
  const std::filesystem::path file = root_.empty() ? std::filesystem::path(key) : root_ / key;
  std::error_code ec;
  std::optional<Image> image;
  if (std::filesystem::is_regular_file(file, ec)) image = load_png(file);
  std::shared_ptr<const Texture> texture;
  if (image) {
    texture = std::make_shared<const Texture>(std::move(*image), key);
  } else {
    log_error("Cannot load texture: " + key);
    texture = placeholder();
  }
  // The placeholder is stored under the key too, so a missing file is tried and logged once, until
  // clear or add changes the entry.
  textures_.emplace(key, texture);
  return texture;
}

std::shared_ptr<Texture> TextureStore::add(const std::string& name, Image image) {
  auto texture = std::make_shared<Texture>(std::move(image), name);
  // Replacing a name affects later lookups only; sprites holding the former texture keep it.
  textures_[name] = texture;
  return texture;
}

bool TextureStore::has(std::string_view path) const {
  return textures_.contains(std::string(path));
}

}  // namespace engine
