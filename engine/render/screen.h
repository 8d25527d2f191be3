#pragma once
// The logical screen: the game draws on 480x270 pixels (270x480 in portrait), widened
// or heightened to the window's shape so the whole window is used without bars; and
// the fit of a screen held at another shape (a replay's), drawn with bars around.

#include "engine/math/vec2.h"

namespace engine {

struct ScreenSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const ScreenSize&) const = default;
};

inline constexpr ScreenSize LANDSCAPE_SCREEN{480, 270};
inline constexpr ScreenSize PORTRAIT_SCREEN{270, 480};

// The base screen for a window: landscape when the window is at least as wide as high.
ScreenSize base_screen_size(int window_width, int window_height);
// The base screen expanded along one side to the window's aspect (1920x1200 gives
// 480x300, a square window 480x480). A degenerate window gives the landscape base.
ScreenSize screen_size_for_window(int window_width, int window_height);

// Where a logical screen lies on an output, in output pixels.
struct ScreenFit {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const ScreenFit&) const = default;

  // A point in output pixels on the logical screen `screen` (beyond its edges over the bars).
  Vec2 output_to_screen(Vec2 point, ScreenSize screen) const;
};

// `screen` scaled evenly to the largest size that fits on `output`, centred: the rest of
// the output is left as bars, above and below or at the sides. The whole output when
// their shapes agree (or either is empty).
ScreenFit fit_screen(ScreenSize screen, ScreenSize output);

// The logical screen of the renderer in use (the landscape base when there is none).
ScreenSize current_screen_size();

}  // namespace engine
