/*
 * Answers on demand whether the node's rectangle overlaps the visible part of the world; outside a
 * scene tree the answer is no.
 */
#include "src/spells/proximity_mines/visibility_notifier_2d.h"

#include "engine/render/camera_2d.h"
#include "engine/render/screen.h"

namespace game {

VisibilityNotifier2D::VisibilityNotifier2D(std::string name) : engine::Node2D(std::move(name)) {}

bool VisibilityNotifier2D::is_on_screen() const {
  const engine::SceneTree* tree = get_tree();
  if (!tree) return false;
  engine::Rect2 view;
  if (const engine::Camera2D* camera = engine::Camera2D::get_current(*tree)) {
    view = camera->get_view_rect();
  } else {
    const engine::ScreenSize screen = engine::current_screen_size();
    view = {{0.0f, 0.0f}, {float(screen.width), float(screen.height)}};
  }
  // Only the node's position shifts the rectangle, not its scale or rotation: at (100, 50) the
  // default one spans (90, 40) to (110, 60).
  return view.intersects({get_global_position() + rect.position, rect.size});
}

}  // namespace game
