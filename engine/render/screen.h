#pragma once
// The logical screen: the game draws on 480x270 pixels (270x480 in portrait), widened
// or heightened to the window's shape so the whole window is used without bars.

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

// The logical screen of the renderer in use (the landscape base when there is none).
ScreenSize current_screen_size();

}  // namespace engine
