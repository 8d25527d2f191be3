#pragma once
// Frames without a window: a fixed 1/60 s per frame, as many as asked, drawn into
// the headless renderer when one is given (tests, benchmarks, screenshots).

#include "engine/platform/main_loop.h"

namespace engine {

class HeadlessLoop : public MainLoop {
 public:
  static constexpr double FRAME_DELTA = 1.0 / 60.0;

  HeadlessLoop(SceneTree& tree, Renderer* renderer, int64_t frames);

  bool run_one_frame() override;
};

}  // namespace engine
