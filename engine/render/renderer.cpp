#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

uint64_t g_next_device_id = 1;
// In order of making; the last is the current one. Never destroyed: textures held
// by statics ask it during exit.
std::vector<Renderer*>& live_renderers() {
  static auto* renderers = new std::vector<Renderer*>;
  return *renderers;
}

}  // namespace

Renderer::Renderer() : canvas_(std::make_unique<Canvas>(*this)) {
  live_renderers().push_back(this);
}

Renderer::~Renderer() {
  detach();
  std::erase(live_renderers(), this);
}

Renderer* Renderer::current() {
  const auto& all = live_renderers();
  return all.empty() ? nullptr : all.back();
}

bool Renderer::is_alive(uint64_t device_id) {
  if (device_id == 0) return false;
  const auto& all = live_renderers();
  return std::any_of(all.begin(), all.end(), [&](const Renderer* r) { return r->device_id_ == device_id; });
}

void Renderer::attach(SDL_Renderer* renderer) {
  detach();
  sdl_ = renderer;
  if (!sdl_) return;
  device_id_ = g_next_device_id++;
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::detach() {
  if (!sdl_) return;
  canvas_->discard();
  SDL_DestroyRenderer(sdl_);
  sdl_ = nullptr;
  device_id_ = 0;
  memory_output_ = nullptr;
}

void Renderer::set_output(ScreenSize screen, ScreenSize output) {
  followed_ = screen;
  target_ = output;
  refit();
}

void Renderer::hold_screen(std::optional<ScreenSize> screen) {
  assert((!screen || (screen->width > 0 && screen->height > 0)) && "held screen must not be empty");
  held_ = screen;
  refit();
}

void Renderer::refit() {
  const ScreenSize before = screen_;
  screen_ = held_.value_or(followed_);
  // A followed screen has the output's shape up to rounding: it stretches over it all.
  fit_ = held_ ? fit_screen(screen_, target_) : ScreenFit{0, 0, target_.width, target_.height};
  scale_ = {screen_.width > 0 ? float(fit_.width) / float(screen_.width) : 1.0f,
            screen_.height > 0 ? float(fit_.height) / float(screen_.height) : 1.0f};
  if (screen_ != before) screen_changed.emit(screen_);
}

void Renderer::begin_frame() {
  if (!sdl_) return;
  canvas_->discard();
  auto channel = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(sdl_, channel(clear_color.r), channel(clear_color.g), channel(clear_color.b),
                         channel(clear_color.a));
  SDL_RenderClear(sdl_);
  // SDL puts the viewport back to the whole window whenever the window's size changes.
  const SDL_Rect picture{fit_.x, fit_.y, fit_.width, fit_.height};
  SDL_RenderSetViewport(sdl_, &picture);
}

std::optional<Image> Renderer::read_pixels() const {
  if (!sdl_) {
    log_error("Cannot read pixels: no renderer");
    return std::nullopt;
  }
  canvas_->flush();
  Image image;
  // The picture without its bars. SDL reads no more than the part of it within the
  // viewport, which is the picture once a frame has begun.
  image.width = fit_.width;
  image.height = fit_.height;
  image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
  const SDL_Rect picture{fit_.x, fit_.y, fit_.width, fit_.height};
  if (SDL_RenderReadPixels(sdl_, &picture, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
    log_error(std::string("Cannot read pixels: ") + SDL_GetError());
    return std::nullopt;
  }
  return image;
}

bool Renderer::save_screenshot(const std::filesystem::path& path) const {
  const std::optional<Image> image = read_pixels();
  if (!image) {
    log_error("Cannot save screenshot: " + path.string());
    return false;
  }
  return write_png(path, *image);
}

}  // namespace engine
