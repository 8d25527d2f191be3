/*
 * Keeps a picture's pixels in memory and derives other forms from them on demand: a device copy, a
 * white silhouette, alpha runs and mirrored copies. Each is built by the first call that asks for
 * it and held in a mutable member, so a const texture can fill them in. set_image drops or marks
 * stale whatever came from the old pixels, and sdl_texture brings the device copy up to date.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <cassert>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace engine {

Texture::Texture(Image image, std::string path) : image_(std::move(image)), path_(std::move(path)) {}

Texture::~Texture() {
  release_device_copy();
}

void Texture::release_device_copy() const {
  // A copy on a device that is gone was freed with it.
  if (sdl_ && Renderer::is_alive(device_id_)) SDL_DestroyTexture(sdl_);
  sdl_ = nullptr;
  device_id_ = 0;
}

void Texture::set_image(Image image) {
  const bool same_size = image.width == image_.width && image.height == image_.height;
  image_ = std::move(image);
  // A device texture has a fixed size, so only a change of size discards it; otherwise the new
  // pixels are uploaded into the existing one.
  if (!same_size) release_device_copy();
  dirty_ = true;
  failed_ = false;
  // These hold the old pixels. References returned earlier by silhouette, alpha_spans and mirrored
  // end here.
  silhouette_.reset();
  alpha_spans_.reset();
  for (auto& copy : mirrored_) copy.reset();
}

const Texture& Texture::silhouette() const {
  if (!silhouette_) {
    Image white = image_;
    for (size_t i = 0; i + 3 < white.rgba.size(); i += 4) {
      white.rgba[i] = white.rgba[i + 1] = white.rgba[i + 2] = 255;
    }
    silhouette_ = std::make_unique<Texture>(std::move(white), path_ + "#silhouette");
  }
  return *silhouette_;
}

const AlphaSpans& Texture::alpha_spans() const {
  if (!alpha_spans_) alpha_spans_ = std::make_unique<AlphaSpans>(image_);
  return *alpha_spans_;
}

const Texture& Texture::mirrored(bool horizontal, bool vertical) const {
  assert((horizontal || vertical) && "a mirrored copy turns over at least one way");
  // Maps the three allowed pairs to slots: horizontal only 1 - 1 = 0, vertical only 2 - 1 = 1,
  // both 3 - 1 = 2. Neither would give -1, hence the assert.
  std::unique_ptr<Texture>& copy = mirrored_[(horizontal ? 1 : 0) + (vertical ? 2 : 0) - 1];
  if (!copy) {
    Image turned = image_;
    const size_t width = size_t(image_.width), height = size_t(image_.height);
    for (size_t y = 0; y < height; ++y) {
      const size_t from_y = vertical ? height - 1 - y : y;
      for (size_t x = 0; x < width; ++x) {
        const size_t from_x = horizontal ? width - 1 - x : x;
        std::memcpy(&turned.rgba[(y * width + x) * 4], &image_.rgba[(from_y * width + from_x) * 4], 4);
      }
    }
    copy = std::make_unique<Texture>(std::move(turned), path_ + "#mirrored");
  }
  return *copy;
}

SDL_Texture* Texture::sdl_texture(const Renderer& renderer) const {
  if (sdl_ && device_id_ == renderer.device_id() && !dirty_) return sdl_;
  // After a refused creation failed_ stays set until set_image, so the error is not logged on
  // every draw.
  if (failed_ || !renderer.sdl() || image_.width <= 0 || image_.height <= 0) return nullptr;
  if (device_id_ != renderer.device_id()) release_device_copy();
  if (!sdl_) {
    sdl_ = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image_.width,
                             image_.height);
    if (!sdl_) {
      failed_ = true;
      log_error("Cannot create texture: " + path_ + " (" + SDL_GetError() + ")");
      return nullptr;
    }
    device_id_ = renderer.device_id();
    SDL_SetTextureBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl_, SDL_ScaleModeNearest);
  }
  // Reached for a new copy and for changed pixels alike. The pitch is 4 bytes per texel with no
  // padding between rows.
  SDL_UpdateTexture(sdl_, nullptr, image_.rgba.data(), image_.width * 4);
  dirty_ = false;
  return sdl_;
}

}  // namespace engine
