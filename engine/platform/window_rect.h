#pragma once
// A window's place on the desktop, and the rule that brings a remembered place back
// onto the displays there are now (a monitor may have gone, or shrunk, since).

#include <span>

#include "engine/render/screen.h"

namespace engine {

struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const WindowRect&) const = default;
};

// The smallest window kept: a remembered size below it is raised to it.
inline constexpr int MIN_WINDOW_SIDE = 160;

// `wanted` on the display that holds its centre, shrunk to that display and moved in
// until it lies wholly on it; when no display holds its centre, the same size centred
// on the first display. `wanted` itself when there is no display at all.
WindowRect fit_to_displays(WindowRect wanted, std::span<const WindowRect> displays);

// The largest whole scale, from 1 to `max_scale`, at which `screen` fits on `display`
// (1 when even that does not fit): a window of that shape keeps the screen's pixels square.
int whole_scale_within(ScreenSize screen, WindowRect display, int max_scale);

}  // namespace engine
