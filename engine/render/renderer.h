#pragma once
// A drawing device: an SDL renderer with its logical screen. The window backend
// (engine/platform/window.h) scales the screen onto the window; the headless backend
// (headless_renderer.h) draws into memory. Both draw with the same `Canvas`.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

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
  SDL_Surface* memory_output() const { return memory_output_; }

  ScreenSize screen_size() const { return screen_; }
  // Output pixels per logical pixel on each axis.
  Vec2 output_scale() const { return scale_; }
  ScreenSize output_size() const { return output_; }

  Color clear_color{0.0f, 0.0f, 0.0f, 1.0f};

  // Starts a frame: clears the output to the clear colour.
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
  void set_output(ScreenSize screen, ScreenSize output);
  void set_memory_output(SDL_Surface* surface) { memory_output_ = surface; }

 private:
  SDL_Renderer* sdl_ = nullptr;
  uint64_t device_id_ = 0;
  bool software_ = false;
  SDL_Surface* memory_output_ = nullptr;
  ScreenSize screen_ = LANDSCAPE_SCREEN;
  ScreenSize output_ = LANDSCAPE_SCREEN;
  Vec2 scale_{1.0f, 1.0f};
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine
