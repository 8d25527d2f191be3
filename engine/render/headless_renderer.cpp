/*
 * Sets up SDL's software renderer over a surface this class owns, then hands the renderer to the
 * base class. The surface must exist before the renderer and outlive it, which fixes the order of
 * both creation and teardown. A failure part way returns null, and the unique_ptr's destructor
 * releases whatever had been made.
 */
#include "engine/render/headless_renderer.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::create(ScreenSize screen) {
  std::unique_ptr<HeadlessRenderer> r(new HeadlessRenderer());
  if (screen.width <= 0 || screen.height <= 0) {
    log_error("Cannot create headless renderer: bad size " + std::to_string(screen.width) + "x" +
              std::to_string(screen.height));
    return nullptr;
  }
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!r->surface_) {
    log_error(std::string("Cannot create headless renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(r->surface_);
  if (!sdl) {
    log_error(std::string("Cannot create headless renderer: ") + SDL_GetError());
    return nullptr;
  }
  r->attach(sdl);
  r->set_output(screen, screen);
  r->set_memory_output(r->surface_);
  return r;
}

void HeadlessRenderer::present() {
  if (sdl()) SDL_RenderFlush(sdl());
}

// Detach destroys the SDL renderer first because it still draws into the surface. The base
// destructor detaches again, which then does nothing.
HeadlessRenderer::~HeadlessRenderer() {
  detach();
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
