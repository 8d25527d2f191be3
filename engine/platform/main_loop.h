#pragma once
// Drives the frames. One call to `run_one_frame` is one whole frame (step the tree,
// draw, show), so a host that owns the loop, such as a browser, can call it itself;
// `run` is the plain loop for desktop and tests.

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/render/canvas_renderer.h"

namespace engine {

class Renderer;
class SceneTree;

class MainLoop {
 public:
  // Without a renderer, frames are stepped but not drawn.
  MainLoop(SceneTree& tree, Renderer* renderer);
  virtual ~MainLoop() = default;
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // Runs a frame; false, running none, once the run is over.
  virtual bool run_one_frame() = 0;
  // Runs frames until the run is over; the number run.
  int64_t run();
  int64_t get_frames_run() const { return frames_; }

  // The run ends after this many frames; -1 for no limit.
  int64_t frame_limit = -1;
  // Each frame once drawn, before it is shown: the moment to read its pixels.
  Signal<> frame_drawn;

 protected:
  bool limit_reached() const { return frame_limit >= 0 && frames_ >= frame_limit; }
  void step_and_draw(double delta);

  SceneTree& tree_;
  Renderer* renderer_;

 private:
  CanvasRenderer drawer_;
  int64_t frames_ = 0;
};

}  // namespace engine
