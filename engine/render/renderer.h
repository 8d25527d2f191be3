#pragma once
// A drawing device: an SDL renderer with its logical screen. The window backend
// (engine/platform/window.h) scales the screen onto the window; the headless backend
// (headless_renderer.h) draws into memory. Both draw with the same `Canvas`.
//
// The logical screen follows the output's shape, unless it is held at a size of its
// own: then it is drawn scaled evenly to fit the output, centred, with bars around.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/signal.h"
#include "engine/io/png.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/render/screen.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Canvas;

class Renderer {
 public:
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer made last and still alive: the one the game draws with.
  static Renderer* current();
  // Whether the device with this id still exists (textures free their copies on it).
  static bool is_alive(uint64_t device_id);

  SDL_Renderer* sdl() const { return sdl_; }
  // Unique for the life of the program; textures upload again on a new device.
  uint64_t device_id() const { return device_id_; }

  // SDL's software renderer (headless, or a window without GPU drawing).
  bool is_software() const { return software_; }
  // The output when it is an RGBA32 picture in memory that SDL draws into at once
  // (it does not batch a software renderer's commands), so the canvas may also
  // write it directly; null otherwise.
  // Only while the picture covers the whole output from its corner, as the direct writes
  // take it to.
  SDL_Surface* memory_output() const { return fit_.x == 0 && fit_.y == 0 ? memory_output_ : nullptr; }

  ScreenSize screen_size() const { return screen_; }
  // Output pixels per logical pixel on each axis.
  Vec2 output_scale() const { return scale_; }
  // The picture's size in output pixels: the whole output unless the screen is held.
  ScreenSize output_size() const { return {fit_.width, fit_.height}; }
  // Where the picture lies on the output.
  ScreenFit output_fit() const { return fit_; }
  // The whole output, bars included.
  ScreenSize target_size() const { return target_; }

  // Keeps the logical screen at `screen` whatever the output's shape (a replay plays on
  // the screen it was recorded on); nullopt lets it follow the output again.
  void hold_screen(std::optional<ScreenSize> screen);
  std::optional<ScreenSize> held_screen() const { return held_; }

  // The logical screen's new size, whatever changed it: the output's shape, a hold.
  Signal<ScreenSize> screen_changed;

  Color clear_color{0.0f, 0.0f, 0.0f, 1.0f};

  // Starts a frame: clears the whole output (the bars too) to the clear colour, and
  // draws from then on into the picture's place.
  void begin_frame();
  Canvas& canvas() { return *canvas_; }
  // Shows the frame (a no-op in memory).
  virtual void present() {}

  // The output's pixels as drawn so far this frame; read before `present`.
  std::optional<Image> read_pixels() const;
  // The same pixels as a PNG file; false, logged, on failure.
  bool save_screenshot(const std::filesystem::path& path) const;

 protected:
  Renderer();
  // Takes ownership of the SDL renderer (null on a failed set-up).
  void attach(SDL_Renderer* renderer);
  // Drops the SDL renderer and every texture made on it.
  void detach();
  // The output's size, and the logical screen it has while not held.
  void set_output(ScreenSize screen, ScreenSize output);
  void set_memory_output(SDL_Surface* surface) { memory_output_ = surface; }

 private:
  SDL_Renderer* sdl_ = nullptr;
  uint64_t device_id_ = 0;
  bool software_ = false;
  SDL_Surface* memory_output_ = nullptr;
  void refit();

  ScreenSize followed_ = LANDSCAPE_SCREEN;
  std::optional<ScreenSize> held_;
  ScreenSize screen_ = LANDSCAPE_SCREEN;
  ScreenSize target_ = LANDSCAPE_SCREEN;
  ScreenFit fit_{0, 0, LANDSCAPE_SCREEN.width, LANDSCAPE_SCREEN.height};
  Vec2 scale_{1.0f, 1.0f};
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine
