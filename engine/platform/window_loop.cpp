/*
 * Runs one frame per call: events first, then a step and draw with the measured time, then an
 * optional sleep. A false return tells the caller to end the loop.
 */
#include "engine/platform/window_loop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/window.h"

namespace engine {

WindowLoop::WindowLoop(SceneTree& tree, Window& window) : MainLoop(tree, &window), window_(window) {}

bool WindowLoop::run_one_frame() {
  if (limit_reached() || window_.is_closed()) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    window_.handle_event(event);
    if (on_sdl_event) {
      window_.to_screen_coordinates(event);
      on_sdl_event(event);
    }
  }
  if (window_.is_closed()) return false;

  const uint64_t now = SDL_GetPerformanceCounter();
  const double frequency = double(SDL_GetPerformanceFrequency());
  // The first frame has no earlier counter to measure from, so it counts as 1/60 s.
  const double delta = last_counter_ == 0 ? 1.0 / 60.0 : double(now - last_counter_) / frequency;
  last_counter_ = now;
  step_and_draw(std::clamp(delta, 0.0, MAX_FRAME_DELTA));

  if (max_fps > 0) {
    const double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
    const double wait = 1.0 / max_fps - spent;
    // The cast drops fractions: at 60 fps with 5 ms spent, 11.67 ms sleeps 11.
    if (wait > 0.001) SDL_Delay(Uint32(wait * 1000.0));
  }
  return true;
}

}  // namespace engine
