#include "tests/game/core/draw_scene.h"

#include "engine/render/canvas_renderer.h"

namespace game::test {

std::unique_ptr<engine::HeadlessRenderer> draw_scene(const engine::SceneTree& tree, engine::ScreenSize size) {
  std::unique_ptr<engine::HeadlessRenderer> renderer = engine::HeadlessRenderer::create(size);
  if (!renderer) return nullptr;
  engine::CanvasRenderer drawer;
  renderer->begin_frame();
  drawer.draw(tree, *renderer);
  return renderer;
}

}  // namespace game::test
