/*
 * Reads a sheet's JSON description, cuts its picture into frames through an Atlas and sets up
 * sprites from the result. load caches by the path as given, takes the picture from TextureStore
 * and builds the animations aside before handing them to the sheet. The apply overloads then share
 * those frames with an animated sprite or put one of them on a still sprite, both turning the
 * origin pixel into a sprite offset.
 */
#include "engine/render/sprite_sheet.h"

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"

namespace engine {

namespace {

std::unordered_map<std::string, std::shared_ptr<const SpriteSheet>>& cache() {
  static std::unordered_map<std::string, std::shared_ptr<const SpriteSheet>> sheets;
  return sheets;
}

// Gives 0 for an absent or non-numeric value, which load then refuses along with other sizes that
// are not positive.
int int_of(const Json& j, const char* key) {
  const Json& v = j.value(key, Json());
  return v.is_number() ? v.get<int>() : 0;
}

}  // namespace

SpriteSheet::SpriteSheet() : frames_(std::make_shared<SpriteFrames>()) {}

std::shared_ptr<const SpriteSheet> SpriteSheet::load(std::string_view path) {
  const std::string key(path);
  if (auto it = cache().find(key); it != cache().end()) return it->second;

  // make_shared cannot reach the private constructor.
  std::shared_ptr<SpriteSheet> sheet(new SpriteSheet());
  // Cached before anything is read, so a faulty sheet is remembered as an empty one and not read
  // or logged again. The steps below fill this same object.
  cache().emplace(key, sheet);
  const std::filesystem::path root = TextureStore::instance().root();
  const std::filesystem::path file = root.empty() ? std::filesystem::path(key) : root / key;
  const std::optional<Json> description = read_json_file(file);
  const int width = description ? int_of(*description, "frame_width") : 0;
  const int height = description ? int_of(*description, "frame_height") : 0;
  const int columns = description ? int_of(*description, "columns") : 0;
  const Json image = description ? description->value("image", Json()) : Json();
  const Json animations = description ? description->value("animations", Json()) : Json();
  if (width <= 0 || height <= 0 || columns <= 0 || !image.is_string() || !animations.is_object()) {
    log_error("Cannot load sprite sheet: " + key);
    return sheet;
  }
  // The image is named relative to the sheet's own folder: "units/a.json" with image "a.png" asks
  // the store for "units/a.png". The store adds its root itself, so the root must not be joined
  // here.
  const std::string picture =
      (std::filesystem::path(key).parent_path() / image.get<std::string>()).generic_string();
  const Atlas atlas(TextureStore::instance().get(picture), {float(width), float(height)});
  sheet->frame_size_ = {float(width), float(height)};
  const Json origin = description->value("origin", Json::array({width / 2, height / 2}));
  if (origin.is_array() && origin.size() == 2 && origin[0].is_number() && origin[1].is_number()) {
    sheet->origin_ = {origin[0].get<float>(), origin[1].get<float>()};
  }

  auto frames = std::make_shared<SpriteFrames>();
  for (const auto& [name, animation] : animations.items()) {
    std::vector<TextureRegion> regions;
    for (const Json& index : animation.value("frames", Json::array())) {
      // Frames count row by row: with 4 columns, index 6 is column 2, row 1. Entries that are not
      // whole numbers are left out.
      if (index.is_number_integer())
        regions.push_back(atlas.cell(index.get<int>() % columns, index.get<int>() / columns));
    }
    frames->add_animation(name, std::move(regions), animation.value("fps", 5.0),
                          animation.value("loop", true));
  }
  sheet->frames_ = std::move(frames);
  return sheet;
}

void SpriteSheet::clear_cache() {
  cache().clear();
}

void SpriteSheet::apply(AnimatedSprite& sprite) const {
  sprite.frames = frames_;
  sprite.centered = true;
  // A centred frame has its middle on the node, so it moves by the distance from origin to middle.
  // A 16x24 frame with origin (8, 24) gets (0, -12), which puts its bottom edge on the node.
  sprite.offset = frame_size_ * 0.5f - origin_;
  if (!frames_->animations().empty()) sprite.set_animation(frames_->animations().front().name);
}

void SpriteSheet::apply(Sprite& sprite, std::string_view animation, int frame) const {
  const SpriteFrames::Animation* found = frames_->find(animation);
  // An unknown animation or a frame out of range leaves the sprite as it was.
  if (!found || frame < 0 || frame >= int(found->frames.size())) return;
  sprite.set_region(found->frames[size_t(frame)]);
  sprite.centered = true;
  sprite.offset = frame_size_ * 0.5f - origin_;
}

}  // namespace engine
