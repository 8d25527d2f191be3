#pragma once
// The physics of one scene tree; every collision object inside the tree belongs to it.
// On each physics tick, after the nodes' tick calls, it brings its grid index up to
// date with where the objects now are, finds what each area overlaps and delivers the
// enter and exit events (area_2d.h gives their rules). It also moves kinematic bodies
// and answers ray, point and circle queries.
//
// Moves and queries see areas and kinematic bodies where they were at the last step
// (or, for a layer that nothing looked for then, where they are at the first query that
// asks for it); a moving body starts from where it is now, with its shapes placed on it
// as they were at the last step. Static bodies count from the moment they join or leave the tree; moving
// one by hand or switching its shapes counts from the next step. A paused tree does not
// step.

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/math/transform2d.h"
#include "engine/physics/uniform_grid.h"

namespace engine {

class SceneTree;
class CollisionObject2D;
class CollisionShape2D;
class KinematicBody2D;
struct KinematicCollision;

struct RayHit {
  Handle<CollisionObject2D> collider;
  Vec2 position;
  Vec2 normal;
};

class PhysicsWorld {
 public:
  static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
  static constexpr float DEFAULT_CELL_SIZE = 64.0f;
  // The gap a moving body keeps from what stops it, in pixels.
  static constexpr float SAFE_MARGIN = 0.02f;

  // The tree's world, made on first use; null for a null tree.
  static PhysicsWorld* of(SceneTree* tree);

  explicit PhysicsWorld(SceneTree& tree);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The cell size of the static shapes' grid; about twice the size of the common small
  // shapes is best. The grids of moving shapes fit their cells to their shapes.
  void set_cell_size(float size);
  float get_cell_size() const { return statics_index_.cell_size(); }

  // The nearest shape on the segment whose layer meets `mask`; a shape the segment
  // starts inside is not hit.
  std::optional<RayHit> intersect_ray(Vec2 from, Vec2 to, uint32_t mask = ALL_LAYERS,
                                      std::initializer_list<const CollisionObject2D*> exclude = {},
                                      bool collide_with_bodies = true, bool collide_with_areas = false);
  std::optional<RayHit> intersect_ray(Vec2 from, Vec2 to, uint32_t mask,
                                      std::span<const CollisionObject2D* const> exclude,
                                      bool collide_with_bodies, bool collide_with_areas);
  // The objects with a shape that holds the point, or meets the circle, in creation
  // order, into `out` (emptied first).
  void intersect_point(Vec2 point, std::vector<CollisionObject2D*>& out, uint32_t mask = ALL_LAYERS,
                       bool collide_with_bodies = true, bool collide_with_areas = false);
  void intersect_circle(Vec2 center, float radius, std::vector<CollisionObject2D*>& out,
                        uint32_t mask = ALL_LAYERS, bool collide_with_bodies = true,
                        bool collide_with_areas = false);

  // One physics step; the tree runs it on every tick.
  void step();

 private:
  friend class CollisionObject2D;
  friend class CollisionShape2D;
  friend class Area2D;
  friend class KinematicBody2D;

  // Where an object stands: its global transform, and whether that only translates.
  struct Placement {
    Transform2D xform;
    bool plain = true;
  };

  static constexpr uint32_t NONE = UINT32_MAX;
  enum ItemFlag : uint32_t { ITEM_AREA = 1, ITEM_BODY = 2 };

  // The world's copy of what it needs of each object and shape, by slot: the setters of
  // the nodes keep the settings up to date, and each step reads only the transforms of
  // the nodes (see sync_moving).
  struct ObjectRecord {
    CollisionObject2D* node = nullptr;  // null: a free slot
    const Node* parent_node = nullptr;  // fixed while it is in the tree
    Handle<CollisionObject2D> handle;
    uint32_t serial = 0;      // registration order; 0 for a free slot
    uint32_t node_layer = 0;  // the node's settings as they are now
    uint32_t node_mask = 0;
    uint32_t layer = 0;  // as of the last sync
    uint32_t mask = 0;
    uint32_t first_shape = NONE;
    uint32_t overlap_begin = 0;  // the area's overlaps in `overlaps_`
    uint32_t overlap_count = 0;
    uint32_t grid_layer = 0;  // the layer `grid` was found for
    uint32_t parent = NONE;   // the slot of the collision object that is its parent
    uint32_t placed_in = 0;   // the sync that found `origin`
    Vec2 origin;              // where it stands, when `plain`
    uint16_t grid = 0;        // its grid in `moving_`
    uint8_t kind = 0;
    bool monitoring = false;  // the node's, for an area
    bool monitorable = false;
    bool looks = false;  // an area that monitors something, as of the last sync
    bool plain = true;   // it and its ancestors only translate
  };
  struct ShapeRecord {
    CollisionShape2D* node = nullptr;  // null: a free slot
    uint32_t object = NONE;
    uint32_t next = NONE;   // the owner's next shape
    bool active = false;    // as of the last sync
    bool disabled = false;  // the node's, as switched at the end of a frame
    bool circle = true;
    bool local_plain = true;  // its own transform only translates, as of the last sync
    Vec2 offset;              // its position in the owner's space, as of the last sync
    Vec2 half;                // its size, as the node has it now (never below 0)
    float radius = 0.0f;
    RoundedBox box;  // world space, as of the last sync
  };
  struct Overlap {
    uint32_t serial;
    bool is_area;
    Handle<CollisionObject2D> other;
  };
  struct Event {
    uint32_t area_serial;
    uint32_t other_serial;
    Handle<CollisionObject2D> area;
    Handle<CollisionObject2D> other;
    bool enter;
    bool other_is_area;
  };
  struct Candidate {
    uint32_t serial;
    uint32_t slot;
    bool operator<(const Candidate& o) const { return serial < o.serial; }
    bool operator==(const Candidate& o) const { return serial == o.serial; }
  };
  struct Obstacle {
    RoundedBox box;
    uint32_t object;
  };
  // The moving objects of one layer value: a query visits only the grids its mask meets.
  struct LayerGrid {
    uint32_t layer;
    UniformGrid hash;
  };

  // Called by the nodes.
  void add_object(CollisionObject2D* object);
  void remove_object(CollisionObject2D* object);
  void add_shape(CollisionShape2D* shape);
  void remove_shape(CollisionShape2D* shape);
  void queue_shape_switch(CollisionShape2D* shape);
  void object_settings_changed(const CollisionObject2D& object);
  void shape_geometry_changed(const CollisionShape2D& shape);
  std::span<const Overlap> overlaps_of(const CollisionObject2D* area) const;
  // Gathers the body's shapes and what may stop it within `reach` of where it is.
  void begin_move(KinematicBody2D& body, float reach);
  // One straight move on what begin_move gathered, to the first contact.
  std::optional<KinematicCollision> sweep_move(KinematicBody2D& body, Vec2 motion);

  void apply_shape_switches();
  void compact_slots();
  void compact_objects();
  void compact_shapes();
  void sync_moving();
  void file(uint32_t slot, bool add_to_grid);
  void ensure_filed(uint32_t mask);
  bool sync_statics();
  void ensure_static_index();
  void rebuild_static_index();
  void find_overlaps();
  void update_overlaps(uint32_t slot);
  void collect_overlaps(uint32_t slot);
  void dispatch_events();
  bool is_static(const ObjectRecord& r) const;
  bool item_alive(const UniformGrid::Item& item) const;
  template <class F>
  void for_each_shape(uint32_t object_slot, F&& fn);
  void read_shape_transforms(uint32_t object_slot);
  RoundedBox shape_box(const Placement& owner, const ShapeRecord& s) const;
  void finish_query(std::vector<CollisionObject2D*>& out);
  static Placement place(const Node2D& node);
  void place_in_sync(uint32_t slot, Placement& at);
  bool origin_in_sync(uint32_t slot, Vec2& origin);
  void begin_sync();
  struct PlaceMemo {
    const Node* node = nullptr;
    Vec2 origin;
    bool plain = true;  // the chain up to here only translates, and sums to `origin`
  };
  const PlaceMemo& placed_origin(const Node* node);
  UniformGrid& moving_grid(ObjectRecord& r);
  template <class F>
  void query_moving(uint32_t mask, Vec2 min, Vec2 max, F&& fn);

  SceneTree& tree_;
  std::vector<ObjectRecord> objects_;
  std::vector<Placement> places_;  // by slot, kept for static bodies and tile walls only
  size_t free_objects_ = 0;        // freed slots not yet closed up
  std::vector<ShapeRecord> shapes_;
  size_t free_shapes_ = 0;
  std::vector<uint32_t> remap_;    // old slot to new, while closing up
  std::vector<uint32_t> statics_;  // slots of static bodies and tile walls
  std::vector<uint32_t> tiles_;    // slots of tile walls
  uint32_t next_serial_ = 1;
  uint32_t kinematic_layers_ = 0;  // of the moving bodies, as of the last step
  uint32_t watched_ = 0;           // the layers areas and moving bodies looked for at the last step
  uint32_t unfiled_layers_ = 0;    // layers of moving objects left out of the grids
  uint32_t static_layers_ = 0;     // of the static bodies
  uint32_t tile_layers_ = 0;       // of the tile walls

  std::vector<LayerGrid> moving_;  // areas and kinematic bodies, as of the last step
  UniformGrid statics_index_;
  bool statics_dirty_ = true;

  std::vector<Overlap> overlaps_;  // every area's, as of the last step
  std::vector<Overlap> next_overlaps_;
  std::vector<uint32_t> lookers_;  // slots of the areas that monitor, as of the last sync
  std::vector<Candidate> listed_;  // the areas with overlaps after the last step
  std::vector<Candidate> next_listed_;
  std::vector<Event> events_;
  std::vector<Candidate> query_hits_;
  static constexpr size_t MEMO_SIZE = 256;
  std::array<PlaceMemo, MEMO_SIZE> memo_;  // ancestors placed in this sync, by address
  uint32_t sync_ = 0;                      // counts the syncs, for ObjectRecord::placed_in
  std::vector<Obstacle> obstacles_;
  std::vector<RoundedBox> move_shapes_;
  Transform2D move_parent_;  // the moving body's parent, unless that only translates
  bool move_parent_plain_ = true;
  std::vector<Handle<CollisionShape2D>> switches_;

  ScopedConnection tick_connection_;
  ScopedConnection frame_end_connection_;
};

}  // namespace engine
