/*
 * Answers what an area overlaps from the records its PhysicsWorld keeps, without testing any
 * shapes itself. The queries all go through visit_overlaps, which picks areas or bodies and skips
 * objects that have gone since the record was made. The two setters store their flag and then tell
 * the world. Results are plain pointers that own nothing, so they should not be kept beyond the
 * life of the objects.
 */
#include "engine/physics/area_2d.h"

#include "engine/core/property_field.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// The whole parent chain is checked, because a node goes together with an ancestor that is queued
// for deletion.
bool still_here(const Node* node) {
  if (!node->is_inside_tree()) return false;
  for (const Node* n = node; n; n = n->get_parent()) {
    if (n->is_queued_for_deletion()) return false;
  }
  return true;
}

}  // namespace

Area2D::Area2D(std::string name) : CollisionObject2D(std::move(name), Kind::AREA) {}

void Area2D::set_monitoring(bool monitoring) {
  monitoring_ = monitoring;
  // Without a world there is nobody to tell, and only the flag changes.
  if (PhysicsWorld* world = get_world()) world->object_settings_changed(*this);
}

void Area2D::set_monitorable(bool monitorable) {
  monitorable_ = monitorable;
  if (PhysicsWorld* world = get_world()) world->object_settings_changed(*this);
}

// fn returns true to continue and false to stop. T must agree with `areas`, Area2D for true and
// PhysicsBody2D for false, because the static_cast below is not checked.
template <class T, class F>
void Area2D::visit_overlaps(bool areas, F&& fn) const {
  PhysicsWorld* world = get_world();
  if (!world) return;
  for (const auto& o : world->overlaps_of(this)) {
    if (o.is_area != areas) continue;
    CollisionObject2D* other = o.other.get();
    // The null test comes first: still_here dereferences its argument.
    if (other && still_here(other) && !fn(static_cast<T*>(other))) return;
  }
}

void Area2D::get_overlapping_areas(std::vector<Area2D*>& out) const {
  // Clearing first means the caller also gets an empty list when there is no world.
  out.clear();
  visit_overlaps<Area2D>(true, [&](Area2D* a) {
    out.push_back(a);
    return true;
  });
}

void Area2D::get_overlapping_bodies(std::vector<PhysicsBody2D*>& out) const {
  out.clear();
  visit_overlaps<PhysicsBody2D>(false, [&](PhysicsBody2D* b) {
    out.push_back(b);
    return true;
  });
}

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
  std::vector<Area2D*> out;
  get_overlapping_areas(out);
  return out;
}

std::vector<PhysicsBody2D*> Area2D::get_overlapping_bodies() const {
  std::vector<PhysicsBody2D*> out;
  get_overlapping_bodies(out);
  return out;
}

bool Area2D::has_overlapping_areas() const {
  bool any = false;
  // The assignment yields true and its negation false, so the visit stops at the first hit.
  visit_overlaps<Area2D>(true, [&](Area2D*) { return !(any = true); });
  return any;
}

bool Area2D::has_overlapping_bodies() const {
  bool any = false;
  visit_overlaps<PhysicsBody2D>(false, [&](PhysicsBody2D*) { return !(any = true); });
  return any;
}

bool Area2D::overlaps_area(const Area2D* area) const {
  bool found = false;
  // Stops at the match. `area` is only compared, not dereferenced, so null simply finds nothing.
  visit_overlaps<Area2D>(true, [&](Area2D* a) { return !(found = a == area); });
  return found;
}

bool Area2D::overlaps_body(const PhysicsBody2D* body) const {
  bool found = false;
  visit_overlaps<PhysicsBody2D>(false, [&](PhysicsBody2D* b) { return !(found = b == body); });
  return found;
}

const PropertyTable& Area2D::class_properties() {
  static const PropertyTable table{
      &CollisionObject2D::class_properties(),
      {accessor("monitoring", &Area2D::is_monitoring, &Area2D::set_monitoring),
       accessor("monitorable", &Area2D::is_monitorable, &Area2D::set_monitorable)}};
  return table;
}

}  // namespace engine
