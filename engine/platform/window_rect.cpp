/*
 * Places a window rectangle by its centre: the display holding that point limits size first, then
 * position, and the first display stands in when none holds it.
 */
#include "engine/platform/window_rect.h"

#include <algorithm>

namespace engine {
namespace {

// Right and bottom edges are outside, so a point on the seam of two adjoining displays belongs to
// one.
bool holds(const WindowRect& display, int x, int y) {
  return x >= display.x && x < display.x + display.width && y >= display.y && y < display.y + display.height;
}

}  // namespace

WindowRect fit_to_displays(WindowRect wanted, std::span<const WindowRect> displays) {
  if (displays.empty()) return wanted;
  const int cx = wanted.x + wanted.width / 2;
  const int cy = wanted.y + wanted.height / 2;
  const auto home =
      std::find_if(displays.begin(), displays.end(), [&](const WindowRect& d) { return holds(d, cx, cy); });
  const WindowRect& display = home != displays.end() ? *home : displays.front();
  WindowRect fitted = wanted;
  // The inner min keeps the lower bound from passing the upper on a display narrower than
  // MIN_WINDOW_SIDE.
  fitted.width = std::clamp(wanted.width, std::min(MIN_WINDOW_SIDE, display.width), display.width);
  fitted.height = std::clamp(wanted.height, std::min(MIN_WINDOW_SIDE, display.height), display.height);
  if (home == displays.end()) {
    fitted.x = display.x + (display.width - fitted.width) / 2;
    fitted.y = display.y + (display.height - fitted.height) / 2;
    return fitted;
  }
  fitted.x = std::clamp(wanted.x, display.x, display.x + display.width - fitted.width);
  fitted.y = std::clamp(wanted.y, display.y, display.y + display.height - fitted.height);
  return fitted;
}

int whole_scale_within(ScreenSize screen, WindowRect display, int max_scale) {
  int scale = std::max(1, max_scale);
  // For 320x180 on 1920x1080 with max_scale 8, this steps from 8 down to 6.
  while (scale > 1 && (screen.width * scale > display.width || screen.height * scale > display.height))
    --scale;
  return scale;
}

}  // namespace engine
