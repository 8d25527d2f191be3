#pragma once
// An overlap area. After the physics step of each tick it reports every area and body
// whose layer meets its mask as the overlap begins and as it ends: once each, every
// overlap that began in that tick, ordered by this area's creation and then the
// other's. An object queued for freeing (itself or an ancestor) or gone from the tree
// receives and causes no more events, also later in the same tick; leaving the tree
// ends its overlaps without exit events, since the game treats it as gone. A callback
// that wants every overlap of the tick before its area goes (an explosion) frees the
// area with call_deferred rather than queue_free. Objects added during the callbacks
// take part from the next tick.

#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/physics_body_2d.h"

namespace engine {

class Area2D : public CollisionObject2D {
 public:
  explicit Area2D(std::string name = {});

  // Reports what it overlaps; off, its overlaps end (with exit events).
  bool is_monitoring() const { return monitoring_; }
  void set_monitoring(bool monitoring);
  // Other areas can see it.
  bool is_monitorable() const { return monitorable_; }
  void set_monitorable(bool monitorable);

  Signal<Area2D*> area_entered;
  Signal<Area2D*> area_exited;
  Signal<PhysicsBody2D*> body_entered;
  Signal<PhysicsBody2D*> body_exited;

  // As of the last physics step, in creation order, without objects that went since.
  std::vector<Area2D*> get_overlapping_areas() const;
  std::vector<PhysicsBody2D*> get_overlapping_bodies() const;
  // The same into a caller's buffer, which keeps its capacity.
  void get_overlapping_areas(std::vector<Area2D*>& out) const;
  void get_overlapping_bodies(std::vector<PhysicsBody2D*>& out) const;
  bool has_overlapping_areas() const;
  bool has_overlapping_bodies() const;
  bool overlaps_area(const Area2D* area) const;
  bool overlaps_body(const PhysicsBody2D* body) const;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 private:
  bool monitoring_ = true;
  bool monitorable_ = true;

  template <class T, class F>
  void visit_overlaps(bool areas, F&& fn) const;
};

}  // namespace engine
