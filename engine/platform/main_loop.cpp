/*
 * Sequences and counts frames: run() repeats the subclass's run_one_frame(), and step_and_draw()
 * advances the count that limit_reached() checks.
 */
#include "engine/platform/main_loop.h"

#include "engine/core/frame_notes.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"

namespace engine {

MainLoop::MainLoop(SceneTree& tree, Renderer* renderer) : tree_(tree), renderer_(renderer) {}

int64_t MainLoop::run() {
  const int64_t before = frames_;
  while (run_one_frame()) {
  }
  return frames_ - before;
}

void MainLoop::step_and_draw(double delta) {
  tree_.step(delta);
  if (renderer_) {
    {
      // The inner block ends this note before the listeners and present() run, keeping their time
      // out of it.
      FrameNoteScope note("draw");
      renderer_->begin_frame();
      drawer_.draw(tree_, *renderer_);
    }
    frame_drawn.emit();
    renderer_->present();
  }
  ++frames_;
}

}  // namespace engine
