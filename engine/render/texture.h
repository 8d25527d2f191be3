#pragma once
// A picture to draw: its RGBA pixels in memory and, made on first use, its copy on
// the drawing device (made again on a new device). Shared by the sprites that show it.

#include <memory>
#include <string>

#include "engine/io/png.h"
#include "engine/math/vec2.h"
#include "engine/render/alpha_spans.h"

struct SDL_Texture;

namespace engine {

class Renderer;

class Texture {
 public:
  explicit Texture(Image image, std::string path = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int get_width() const { return image_.width; }
  int get_height() const { return image_.height; }
  Vec2 get_size() const { return {float(image_.width), float(image_.height)}; }
  const Image& image() const { return image_; }
  // The file it came from, or the name it was added under.
  const std::string& path() const { return path_; }

  // New pixels (a font atlas that grew, generated art); uploaded on the next draw.
  void set_image(Image image);

  // A white copy keeping every texel's alpha, for solid-colour looks (flash, outline).
  // Made on first use.
  const Texture& silhouette() const;

  // Its clear, opaque and translucent runs, for blits in software. Made on first use.
  const AlphaSpans& alpha_spans() const;
  // A copy turned over left to right and/or top to bottom, for mirrored blits in
  // software (not both false). Made on first use.
  const Texture& mirrored(bool horizontal, bool vertical) const;

  // The device copy on this renderer, made or refreshed as needed; null (logged once)
  // when the device refuses it.
  SDL_Texture* sdl_texture(const Renderer& renderer) const;

 private:
  void release_device_copy() const;

  Image image_;
  std::string path_;
  mutable SDL_Texture* sdl_ = nullptr;
  mutable uint64_t device_id_ = 0;
  mutable bool dirty_ = true;
  mutable bool failed_ = false;
  mutable std::unique_ptr<Texture> silhouette_;
  mutable std::unique_ptr<AlphaSpans> alpha_spans_;
  mutable std::unique_ptr<Texture> mirrored_[3];  // left to right, top to bottom, both
};

}  // namespace engine
