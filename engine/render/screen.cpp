/*
 * Picks the logical screen's size from a window's shape, and places a screen of another shape on
 * an output. Only the last function reads shared state, asking for the current renderer on each
 * call.
 */
#include "engine/render/screen.h"

#include <algorithm>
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
    // A 2000x900 window comes here, as 2000 * 270 exceeds 900 * 480, and gets 600x270.
    return {int(std::lround(w * base.height / h)), base.height};
  }
  return {base.width, int(std::lround(h * base.width / w))};
}

ScreenFit fit_screen(ScreenSize screen, ScreenSize output) {
  const ScreenFit whole{0, 0, output.width, output.height};
  if (screen.width <= 0 || screen.height <= 0 || output.width <= 0 || output.height <= 0) return whole;
  const double scale = std::min(double(output.width) / screen.width, double(output.height) / screen.height);
  // Rounding must not push the picture past the side it fills.
  const int width = std::min(output.width, int(std::lround(screen.width * scale)));
  const int height = std::min(output.height, int(std::lround(screen.height * scale)));
  // 480x270 on 1920x1200 scales by 4 to 1920x1080 at y 60; an odd spare pixel goes to the right or
  // below.
  return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

Vec2 ScreenFit::output_to_screen(Vec2 point, ScreenSize screen) const {
  if (width <= 0 || height <= 0) return point;
  // Points over the bars are not clamped: with the picture at y 60 and a scale of 4, output y 0
  // gives -15.
  return {(point.x - float(x)) * float(screen.width) / float(width),
          (point.y - float(y)) * float(screen.height) / float(height)};
}

ScreenSize current_screen_size() {
  const Renderer* r = Renderer::current();
  return r ? r->screen_size() : LANDSCAPE_SCREEN;
}

}  // namespace engine
