#pragma once
// Frames in a window: each frame hands every SDL event to the window and to
// `on_sdl_event` (the input module connects there), steps the tree by the real time
// passed (clamped, so a stall does not leap), draws and presents (vsync paces it).

#include <cstdint>
#include <functional>

#include "engine/platform/main_loop.h"

union SDL_Event;

namespace engine {

class Window;

class WindowLoop : public MainLoop {
 public:
  // The longest frame time handed to the tree.
  static constexpr double MAX_FRAME_DELTA = 0.1;

  WindowLoop(SceneTree& tree, Window& window);

  // Every event, after the window has seen it, mouse positions in logical screen
  // pixels.
  std::function<void(const SDL_Event&)> on_sdl_event;
  // Sleeps out frames faster than this (0: never), for displays without vsync.
  int max_fps = 0;

  bool run_one_frame() override;

 private:
  Window& window_;
  uint64_t last_counter_ = 0;
};

}  // namespace engine
