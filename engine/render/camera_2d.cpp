/*
 * Finds the current camera of a tree and turns its aim, zoom and limits into a view rectangle,
 * from which the view transform is derived. Cameras join a shared group on construction, and
 * get_current() searches that group for the flagged camera with the highest stamp.
 */
#include "engine/render/camera_2d.h"

#include <algorithm>

#include "engine/core/property_field.h"
#include "engine/core/scene_tree.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

const std::string CAMERAS_GROUP = "_cameras";
// Shared by the cameras of all trees; it only grows, so a higher stamp means made current later.
uint64_t g_current_stamp = 0;

// The centre of a span of `half` either side, kept within [lo, hi].
float fit(float center, float half, float lo, float hi) {
  // Limits 0 to 200 with a half of 160 give 100. Clamping here would have its lower bound above
  // its upper.
  if (hi - lo <= 2.0f * half) return (lo + hi) * 0.5f;
  return std::clamp(center, lo + half, hi - half);
}

// Keeps zero and negative zooms from reaching the divisions in get_view_transform().
Vec2 safe_zoom(Vec2 zoom) {
  return {std::max(zoom.x, 1e-4f), std::max(zoom.y, 1e-4f)};
}

}  // namespace

Camera2D::Camera2D(std::string name) : Node2D(std::move(name)) {
  add_to_group(CAMERAS_GROUP);
}

const PropertyTable& Camera2D::class_properties() {
  static const PropertyTable table{
      &Node2D::class_properties(),
      {field("zoom", &Camera2D::zoom), field("offset", &Camera2D::offset),
       field("limit_left", &Camera2D::limit_left), field("limit_top", &Camera2D::limit_top),
       field("limit_right", &Camera2D::limit_right), field("limit_bottom", &Camera2D::limit_bottom),
       Property{"current",
                [](const Object& o) { return Value(static_cast<const Camera2D&>(o).is_current()); },
                [](Object& o, const Value& v) {
                  if (!v.is_boolean()) return false;
                  auto& camera = static_cast<Camera2D&>(o);
                  v.get<bool>() ? camera.make_current() : camera.clear_current();
                  return true;
                }}}};
  return table;
}

void Camera2D::make_current() {
  current_ = true;
  current_stamp_ = ++g_current_stamp;
}

void Camera2D::clear_current() {
  current_ = false;
}

bool Camera2D::is_current() const {
  if (!current_) return false;
  // Inside a tree the flag is not enough: a camera made current later wins.
  return !get_tree() || get_current(*get_tree()) == this;
}

Camera2D* Camera2D::get_current(const SceneTree& tree) {
  Camera2D* best = nullptr;
  for (Node* n : tree.get_nodes_in_group(CAMERAS_GROUP)) {
    // The cast relies on the group holding nothing but Camera2D nodes.
    auto* camera = static_cast<Camera2D*>(n);
    if (camera->current_ && (!best || camera->current_stamp_ > best->current_stamp_)) best = camera;
  }
  return best;
}

Rect2 Camera2D::get_view_rect() const {
  const ScreenSize screen = current_screen_size();
  // A screen 320 wide at zoom 0.5 shows 160 world pixels.
  const Vec2 size = Vec2{float(screen.width), float(screen.height)} * safe_zoom(zoom);
  const Vec2 aim = get_camera_position();
  const Vec2 center{fit(aim.x, size.x * 0.5f, float(limit_left), float(limit_right)),
                    fit(aim.y, size.y * 0.5f, float(limit_top), float(limit_bottom))};
  return {center - size * 0.5f, size};
}

Transform2D Camera2D::get_view_transform() const {
  const Vec2 z = safe_zoom(zoom);
  const Rect2 view = get_view_rect();
  // Computes (world - view.position) / zoom: with the view's left edge at 100 and zoom 0.5, world
  // x 110 lands on screen x 20.
  return {{1.0f / z.x, 0.0f}, {0.0f, 1.0f / z.y}, {-view.position.x / z.x, -view.position.y / z.y}};
}

}  // namespace engine
