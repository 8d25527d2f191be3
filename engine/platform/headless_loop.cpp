/*
 * Feeds the same constant delta to each frame, however long the frame really took, until the
 * inherited limit is reached.
 */
#include "engine/platform/headless_loop.h"

namespace engine {

HeadlessLoop::HeadlessLoop(SceneTree& tree, Renderer* renderer, int64_t frames) : MainLoop(tree, renderer) {
  frame_limit = frames;
}

bool HeadlessLoop::run_one_frame() {
  if (limit_reached()) return false;
  step_and_draw(FRAME_DELTA);
  return true;
}

}  // namespace engine
