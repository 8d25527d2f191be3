#include "engine/render/screen.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

ScreenSize base_screen_size(int window_width, int window_height) {
  return window_width >= window_height ? LANDSCAPE_SCREEN : PORTRAIT_SCREEN;
}

ScreenSize screen_size_for_window(int window_width, int window_height) {
  if (window_width <= 0 || window_height <= 0) return LANDSCAPE_SCREEN;
  const ScreenSize base = base_screen_size(window_width, window_height);
  const double w = window_width, h = window_height;
  // Keep the side that fits and widen the other to the window's aspect.
  if (w * base.height >= h * base.width) {
    return {int(std::lround(w * base.height / h)), base.height};
  }
  return {base.width, int(std::lround(h * base.width / w))};
}

ScreenSize current_screen_size() {
  const Renderer* r = Renderer::current();
  return r ? r->screen_size() : LANDSCAPE_SCREEN;
}

}  // namespace engine
