#pragma once
// The headless backend: SDL's software renderer drawing into a surface in memory
// the size of the logical screen. Needs no video driver, no window and no thread.

#include <memory>

#include "engine/render/renderer.h"

struct SDL_Surface;

namespace engine {

class HeadlessRenderer : public Renderer {
 public:
  // Null, logged, when SDL cannot make the surface or renderer.
  static std::unique_ptr<HeadlessRenderer> create(ScreenSize screen = LANDSCAPE_SCREEN);
  ~HeadlessRenderer() override;

  // Runs the drawing SDL has queued, so the frame is in memory.
  void present() override;

 private:
  HeadlessRenderer() = default;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
