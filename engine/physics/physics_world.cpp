/*
 * Keeps flat records of collision objects and shapes, reports what areas overlap and moves bodies
 * against obstacles. Each unpaused physics tick runs a step: freed slots are closed up, moving
 * objects are filed in grids, statics are indexed again if they changed, and overlaps are compared
 * with the last step's to give enter and exit events. Moves and queries between steps read the
 * same grids and index. Records are named by slot, and a serial shows whether a slot still holds
 * the same object. begin_move must come before sweep_move, which works on the shapes and obstacles
 * it gathered.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/tile_walls.h"

namespace engine {
namespace {

// Only the address of this constant matters: it is the key under which the tree keeps its world.
const char kWorldKey = 0;

bool is_plain(const Transform2D& t) {
  return t.x == Vec2{1.0f, 0.0f} && t.y == Vec2{0.0f, 1.0f};
}

bool same(const Transform2D& a, const Transform2D& b) {
  return a.x == b.x && a.y == b.y && a.origin == b.origin;
}

bool translates_only(const Node2D& n) {
  return n.rotation == 0.0f && n.scale.x == 1.0f && n.scale.y == 1.0f;
}

// `local` carried up through the canvas-item ancestors from `parent` on.
Transform2D up_from(const Node* parent, Transform2D local) {
  for (const Node* p = parent; p && p->is_canvas_item(); p = p->get_parent()) {
    local = static_cast<const CanvasItem*>(p)->get_transform() * local;
  }
  return local;
}

// Queued for freeing, itself or through an ancestor, or out of the tree: no more events.
bool is_gone(const Node* node) {
  if (!node->is_inside_tree()) return true;
  for (const Node* n = node; n; n = n->get_parent()) {
    if (n->is_queued_for_deletion()) return true;
  }
  return false;
}

// Numbers the live records (those with a node) in order into `remap`, freed ones NONE;
// gives how many live.
template <class Records>
uint32_t number_live(const Records& records, std::vector<uint32_t>& remap, uint32_t none) {
  // With the middle one of three records freed, `remap` becomes 0, NONE, 1 and the count is 2.
  remap.assign(records.size(), none);
  uint32_t live = 0;
  for (uint32_t slot = 0; slot < records.size(); ++slot) {
    if (records[slot].node) remap[slot] = live++;
  }
  return live;
}

}  // namespace

// Nearly every chain of nodes only translates; it is summed without matrices.
PhysicsWorld::Placement PhysicsWorld::place(const Node2D& n) {
  // Rotation or scale on the node itself needs the full matrices, and the result is marked not
  // plain so that shape_box takes its general path.
  if (!translates_only(n)) return {up_from(n.get_parent(), n.get_transform()), false};
  Vec2 origin = n.position;
  const Node* p = n.get_parent();
  for (; p && p->is_node2d(); p = p->get_parent()) {
    const auto& q = static_cast<const Node2D&>(*p);
    if (!translates_only(q)) break;
    origin += q.position;
  }
  const Transform2D plain{{1.0f, 0.0f}, {0.0f, 1.0f}, origin};
  // The sum is the whole answer only when the walk ended above the last canvas item; otherwise the
  // ancestors from `p` up are applied as matrices, and the result may still turn out plain.
  if (!p || !p->is_canvas_item()) return {plain, true};
  const Transform2D t = up_from(p, plain);
  return {t, is_plain(t)};
}

RoundedBox PhysicsWorld::shape_box(const Placement& owner, const ShapeRecord& s) const {
  // A shape at offset (3, 0) under an owner at (10, 5) gets its box centre at (13, 5), with its
  // size unchanged.
  if (owner.plain && s.local_plain) return {owner.xform.origin + s.offset, s.half, s.radius};
  const Transform2D m = owner.xform * s.node->get_transform();
  // A circle stays a circle under uneven scale, taking the larger factor: radius 5 scaled by (2,
  // 1) becomes 10.
  if (s.circle) return {m.origin, {}, s.radius * std::max(m.x.length(), m.y.length())};
  // The absolute axis parts give the bounding box of the turned rectangle: half extents (10, 4)
  // turned by 90 degrees become (4, 10).
  return {m.origin,
          {std::abs(m.x.x) * s.half.x + std::abs(m.y.x) * s.half.y,
           std::abs(m.x.y) * s.half.x + std::abs(m.y.y) * s.half.y},
          0.0f};
}

PhysicsWorld* PhysicsWorld::of(SceneTree* tree) {
  if (!tree) return nullptr;
  if (void* found = tree->get_service(&kWorldKey)) return static_cast<PhysicsWorld*>(found);
  // The world is made on the first request and handed to the tree as a service, where later calls
  // find it.
  auto world = std::make_shared<PhysicsWorld>(*tree);
  PhysicsWorld* raw = world.get();
  tree->set_service(&kWorldKey, std::move(world));
  return raw;
}

PhysicsWorld::PhysicsWorld(SceneTree& tree) : tree_(tree) {
  set_cell_size(DEFAULT_CELL_SIZE);
  tick_connection_ = tree.physics_ticked.connect([this](double) {
    if (!tree_.is_paused()) step();
  });
  frame_end_connection_ = tree.frame_ended.connect([this] { apply_shape_switches(); });
}

PhysicsWorld::~PhysicsWorld() {
  // Switches still waiting are carried out now, as no further frame end will reach this world.
  apply_shape_switches();
}

void PhysicsWorld::set_cell_size(float size) {
  statics_index_.set_cell_size(size);
  statics_dirty_ = true;
}

// Tile walls count as static too, so they sit in `statics_` as well as in `tiles_`.
bool PhysicsWorld::is_static(const ObjectRecord& r) const {
  return r.kind == uint8_t(CollisionObject2D::Kind::STATIC) ||
         r.kind == uint8_t(CollisionObject2D::Kind::TILES);
}

bool PhysicsWorld::item_alive(const UniformGrid::Item& item) const {
  // Each added object gets a new serial, so a filed item whose record carries another one belongs
  // to an object that has left.
  return objects_[item.object].serial == item.serial;
}

UniformGrid& PhysicsWorld::moving_grid(ObjectRecord& r) {
  // There is one grid per distinct layer value, not per bit: objects on both layers 1 and 3 share
  // the grid for value 5. The record remembers its grid until its layer value changes.
  if (r.grid_layer == r.layer) [[likely]]
    return moving_[r.grid].hash;
  {
    r.grid = 0;
    while (r.grid < moving_.size() && moving_[r.grid].layer != r.layer) ++r.grid;
    if (r.grid == moving_.size()) {
      // Growing the list may move the grids, so a reference from an earlier call must not be kept
      // across this one.
      moving_.push_back({r.layer, {}});
      moving_.back().hash.fit_cells_to_items();
    }
    r.grid_layer = r.layer;
  }
  return moving_[r.grid].hash;
}

template <class F>
void PhysicsWorld::query_moving(uint32_t mask, Vec2 min, Vec2 max, F&& fn) {
  for (const LayerGrid& g : moving_) {
    // One shared bit is enough: the grid for layer value 5 is searched for mask 4.
    if ((g.layer & mask) && !g.hash.empty()) g.hash.query(min, max, fn);
  }
}

template <class F>
void PhysicsWorld::for_each_shape(uint32_t object_slot, F&& fn) {
  for (uint32_t s = objects_[object_slot].first_shape; s != NONE; s = shapes_[s].next) fn(shapes_[s]);
}

// ---- Membership -------------------------------------------------------------------

void PhysicsWorld::add_object(CollisionObject2D* object) {
  // New slots go at the end, so the records keep the order the nodes were made in,
  // which is about the order the tree visits them.
  const uint32_t slot = uint32_t(objects_.size());
  // Growing the vector may move all records, so no reference to one may be held across an add.
  // `places_` grows along with it and shares its slot numbers.
  ObjectRecord& r = objects_.emplace_back();
  places_.emplace_back();
  r.node = object;
  r.handle = object;
  r.serial = next_serial_++;
  r.kind = uint8_t(object->get_collision_kind());
  r.parent_node = object->get_parent();
  object->world_slot_ = slot;
  object_settings_changed(*object);
  // Parents enter the tree before their children, so a parent object has its slot.
  if (const auto* parent = dynamic_cast<const CollisionObject2D*>(object->get_parent())) {
    assert(parent->world_slot_ != NONE);
    r.parent = parent->world_slot_;
  }
  if (r.kind == uint8_t(CollisionObject2D::Kind::KINEMATIC))
    static_cast<KinematicBody2D*>(object)->world_ = this;
  if (is_static(r)) {
    statics_.push_back(slot);
    statics_dirty_ = true;
  }
  if (object->get_collision_kind() == CollisionObject2D::Kind::TILES) tiles_.push_back(slot);
}

void PhysicsWorld::remove_object(CollisionObject2D* object) {
  const uint32_t slot = object->world_slot_;
  ObjectRecord& r = objects_[slot];
  // Children leave first, so shapes are normally gone already.
  for (uint32_t s = r.first_shape; s != NONE;) {
    // Read before the record is reset, which wipes the link to the next shape.
    const uint32_t next = shapes_[s].next;
    shapes_[s].node->world_slot_ = NONE;
    shapes_[s] = ShapeRecord{};
    ++free_shapes_;
    s = next;
  }
  if (is_static(r)) {
    std::erase(statics_, slot);
    std::erase(tiles_, slot);
    statics_dirty_ = true;
  }
  if (r.kind == uint8_t(CollisionObject2D::Kind::KINEMATIC))
    static_cast<KinematicBody2D*>(object)->world_ = nullptr;
  // The emptied record keeps its place, so other slots stay valid until compact_slots closes the
  // gap at the start of a step.
  r = ObjectRecord{};
  ++free_objects_;
  object->world_slot_ = NONE;
}

void PhysicsWorld::object_settings_changed(const CollisionObject2D& object) {
  ObjectRecord& r = objects_[object.world_slot_];
  // For moving objects these reach `layer` and `mask` only in the next sync_moving, so a change
  // made between steps does not alter what is already filed.
  r.node_layer = object.collision_layer_;
  r.node_mask = object.collision_mask_;
  if (object.is_area()) {
    const auto& area = static_cast<const Area2D&>(object);
    r.monitoring = area.is_monitoring();
    r.monitorable = area.is_monitorable();
  }
}

void PhysicsWorld::shape_geometry_changed(const CollisionShape2D& shape) {
  ShapeRecord& s = shapes_[shape.world_slot_];
  s.circle = shape.get_kind() == CollisionShape2D::Kind::CIRCLE;
  // Negative sizes count as zero. A circle has no half extents and a rectangle no radius, so both
  // fit the one rounded box form.
  s.radius = s.circle ? std::max(shape.get_radius(), 0.0f) : 0.0f;
  const Vec2 half = shape.get_half_extents();
  s.half = s.circle ? Vec2{} : Vec2{std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
}

void PhysicsWorld::add_shape(CollisionShape2D* shape) {
  auto* owner = dynamic_cast<CollisionObject2D*>(shape->get_parent());
  if (!owner || owner->world_slot_ == NONE) {
    log_error("Collision shape without a collision object parent: " + shape->get_name());
    return;
  }
  const uint32_t slot = uint32_t(shapes_.size());
  ObjectRecord& r = objects_[owner->world_slot_];
  ShapeRecord& s = shapes_.emplace_back();
  s.node = shape;
  s.object = owner->world_slot_;
  // Shapes are linked in front, so an object's list runs from the newest to the oldest.
  s.next = r.first_shape;
  s.disabled = shape->disabled_;
  s.offset = shape->position;
  s.local_plain = translates_only(*shape);
  r.first_shape = slot;
  shape->world_slot_ = slot;
  shape_geometry_changed(*shape);
  if (is_static(r)) statics_dirty_ = true;
}

void PhysicsWorld::remove_shape(CollisionShape2D* shape) {
  const uint32_t slot = shape->world_slot_;
  ObjectRecord& r = objects_[shapes_[slot].object];
  // `link` points at whichever field names the slot, the object's or the previous shape's, so the
  // first shape needs no case of its own.
  for (uint32_t* link = &r.first_shape; *link != NONE; link = &shapes_[*link].next) {
    if (*link == slot) {
      *link = shapes_[slot].next;
      break;
    }
  }
  if (is_static(r)) statics_dirty_ = true;
  shapes_[slot] = ShapeRecord{};
  ++free_shapes_;
  shape->world_slot_ = NONE;
}

// Freed slots are closed up once they are a quarter of the records, keeping the order;
// between two steps nothing but the nodes and the lists below holds a slot.
void PhysicsWorld::compact_slots() {
  // With 100 records, 25 freed ones are still left alone; with 26 the records are closed up.
  if (free_objects_ * 4 > objects_.size()) compact_objects();
  if (free_shapes_ * 4 > shapes_.size()) compact_shapes();
}

void PhysicsWorld::compact_objects() {
  const uint32_t live = number_live(objects_, remap_, NONE);
  for (uint32_t slot = 0; slot < objects_.size(); ++slot) {
    const uint32_t to = remap_[slot];
    if (to == NONE) continue;
    ObjectRecord& r = objects_[slot];
    if (r.parent != NONE) r.parent = remap_[r.parent];
    r.node->world_slot_ = to;
    // `to` is never above `slot`, so a record moves down onto one already handled and never
    // overwrites one still to come.
    if (to != slot) {
      objects_[to] = std::move(r);
      places_[to] = places_[slot];
    }
  }
  objects_.resize(live);
  places_.resize(live);
  free_objects_ = 0;
  for (ShapeRecord& s : shapes_) {
    // A live shape's object is live too, because remove_object frees the shapes still linked to
    // it.
    if (s.node) s.object = remap_[s.object];
  }
  for (uint32_t& slot : statics_) slot = remap_[slot];
  for (uint32_t& slot : tiles_) slot = remap_[slot];
  std::erase_if(listed_, [&](Candidate& c) {
    c.slot = remap_[c.slot];
    return c.slot == NONE;
  });
  statics_dirty_ = true;  // its index names slots
}

void PhysicsWorld::compact_shapes() {
  const uint32_t live = number_live(shapes_, remap_, NONE);
  for (uint32_t slot = 0; slot < shapes_.size(); ++slot) {
    const uint32_t to = remap_[slot];
    if (to == NONE) continue;
    ShapeRecord& s = shapes_[slot];
    // The next shape is live, since remove_shape unlinks a shape before freeing its record.
    if (s.next != NONE) s.next = remap_[s.next];
    s.node->world_slot_ = to;
    if (to != slot) shapes_[to] = s;
  }
  shapes_.resize(live);
  free_shapes_ = 0;
  for (ObjectRecord& r : objects_) {
    if (r.node && r.first_shape != NONE) r.first_shape = remap_[r.first_shape];
  }
}

void PhysicsWorld::queue_shape_switch(CollisionShape2D* shape) {
  // Held by handle, so a shape freed before the frame ends is skipped when the switches are
  // applied.
  switches_.emplace_back(shape);
}

void PhysicsWorld::apply_shape_switches() {
  for (const Handle<CollisionShape2D>& h : switches_) {
    CollisionShape2D* s = h.get();
    if (!s) continue;
    s->disabled_ = s->pending_disabled_;
    s->switch_queued_ = false;
    // A shape outside the world has no record to update; add_shape copies `disabled_` when it
    // comes in.
    if (s->world_slot_ == NONE) continue;
    ShapeRecord& record = shapes_[s->world_slot_];
    record.disabled = s->disabled_;
    // Only statics need a mark: the moving grids are filled afresh from `disabled` in the next
    // step anyway.
    if (is_static(objects_[record.object])) statics_dirty_ = true;
  }
  switches_.clear();
}

std::span<const PhysicsWorld::Overlap> PhysicsWorld::overlaps_of(const CollisionObject2D* area) const {
  if (area->world_slot_ == NONE) return {};
  const ObjectRecord& r = objects_[area->world_slot_];
  // This is a view into the list the last step built, not a copy. Later steps refill the buffers,
  // so it must not be kept.
  return {overlaps_.data() + r.overlap_begin, r.overlap_count};
}

// ---- The step ---------------------------------------------------------------------

void PhysicsWorld::step() {
  // Slots may change only here, before the grids, the static index and the overlaps are built from
  // them.
  compact_slots();
  for (uint32_t slot : statics_) read_shape_transforms(slot);
  sync_moving();
  // sync_statics stands first because it must run in every step; the other way round, a set dirty
  // flag would skip it and the index would be built from old boxes.
  if (sync_statics() || statics_dirty_) rebuild_static_index();
  find_overlaps();
  // Callbacks run last, when the records and lists are complete, as they may add, remove or move
  // objects.
  dispatch_events();
}

const PhysicsWorld::PlaceMemo& PhysicsWorld::placed_origin(const Node* n) {
  // Siblings share their ancestors: each node on the way up is summed once per sync.
  PlaceMemo& m = memo_[(reinterpret_cast<uintptr_t>(n) >> 6) % MEMO_SIZE];
  // Different nodes may share an entry; the stored pointer tells whose result it holds, and a
  // clash only costs another walk.
  if (m.node == n) return m;
  PlaceMemo result{n, {}, true};
  if (n && n->is_canvas_item()) {
    // A canvas item that is no Node2D, or one that turns or scales, makes everything below it not
    // plain; place then does the full walk.
    if (!n->is_node2d() || !translates_only(*static_cast<const Node2D*>(n))) {
      result.plain = false;
    } else {
      const PlaceMemo& up = placed_origin(n->get_parent());
      // A node at (3, 0) whose parent sums to (10, 5) gets (13, 5).
      result = {n, up.origin + static_cast<const Node2D*>(n)->position, up.plain};
    }
  }
  PlaceMemo& slot = memo_[(reinterpret_cast<uintptr_t>(n) >> 6) % MEMO_SIZE];  // the call above may reuse m
  slot = result;
  return slot;
}

// Objects under another collision object start from that one's place, so the children
// of a crowd cost no walk up the tree.
bool PhysicsWorld::origin_in_sync(uint32_t slot, Vec2& origin) {
  ObjectRecord& r = objects_[slot];
  // The stamp equals `sync_` only when this record was placed since the last begin_sync, so a
  // parent with many children is worked out once.
  if (r.placed_in == sync_) {
    origin = r.origin;
    return r.plain;
  }
  // What is found is handed back from here, not read back from the record just written
  // (which stalls on the stores).
  r.placed_in = sync_;
  const Node2D& n = *r.node;
  bool plain = translates_only(n);
  Vec2 at = r.origin;
  if (plain) {
    Vec2 up;
    if (r.parent != NONE) {
      // Not plain above means not plain here; the origin then has no use, and place_in_sync falls
      // back on place.
      plain = origin_in_sync(r.parent, up);
    } else {
      const PlaceMemo& m = placed_origin(r.parent_node);
      up = m.origin;
      plain = m.plain;
    }
    at = up + n.position;
    r.origin = at;
  }
  r.plain = plain;
  origin = at;
  return plain;
}

void PhysicsWorld::place_in_sync(uint32_t slot, Placement& at) {
  Vec2 origin;
  if (origin_in_sync(slot, origin)) {
    at.xform = {{1.0f, 0.0f}, {0.0f, 1.0f}, origin};
    at.plain = true;
  } else {
    at = place(*objects_[slot].node);
  }
}

void PhysicsWorld::begin_sync() {
  // Both caches go stale together: the memo is emptied, and the new number outdates the
  // `placed_in` stamps.
  memo_.fill({});
  ++sync_;
}

// A shape's own transform is the one thing read from its node each step, together with
// its owner's.
void PhysicsWorld::read_shape_transforms(uint32_t object_slot) {
  for_each_shape(object_slot, [](ShapeRecord& s) {
    s.offset = s.node->position;
    s.local_plain = translates_only(*s.node);
  });
}

void PhysicsWorld::sync_moving() {
  // The nodes lie all over memory, so the next ones are fetched while this one is read.
  constexpr uint32_t AHEAD = 32;
  begin_sync();
  // Cleared grids stay in the list, so the grid numbers kept in the records remain right.
  for (LayerGrid& g : moving_) g.hash.clear();
  kinematic_layers_ = 0;
  lookers_.clear();
  // Only layers that an area or a moving body looks for are filed in the grids; the
  // look-outs met in this pass count from the next one, or right after it when new.
  uint32_t watched = 0, unfiled = 0;
  const uint32_t count = uint32_t(objects_.size());
  for (uint32_t slot = 0; slot < count; ++slot) {
    if (slot + AHEAD < count && objects_[slot + AHEAD].node) {
      const ObjectRecord& ahead = objects_[slot + AHEAD];
      __builtin_prefetch(&ahead.node->position);
      if (ahead.first_shape != NONE) __builtin_prefetch(&shapes_[ahead.first_shape].node->position);
    }
    ObjectRecord& r = objects_[slot];
    if (!r.node || is_static(r)) continue;
    read_shape_transforms(slot);
    r.layer = r.node_layer;
    r.mask = r.node_mask;
    const bool area = r.kind == uint8_t(CollisionObject2D::Kind::AREA);
    bool seen = r.layer != 0;
    r.looks = false;
    if (area) {
      seen = seen && r.monitorable;
      // An area that does not monitor, or has an empty mask, looks for nothing; find_overlaps then
      // ends what it still overlapped.
      r.looks = r.monitoring && r.mask != 0;
    } else {
      kinematic_layers_ |= r.layer;
      watched |= r.mask;
    }
    // `watched_` comes from the pass before. If an area first looks for layer 3 (mask 4) in this
    // pass, objects on that layer alone are noted in `unfiled` and filed by the ensure_filed call
    // at the end.
    const bool filed = seen && (r.layer & watched_);
    if (seen && !filed) unfiled |= r.layer;
    if (r.looks) {
      watched |= r.mask;
      lookers_.push_back(slot);
    } else if (!filed) {
      // It neither looks nor is looked for, so its place is not worked out at all.
      continue;
    }
    file(slot, filed);
  }
  for (LayerGrid& g : moving_) g.hash.build();
  watched_ = watched;
  unfiled_layers_ = unfiled;
  ensure_filed(watched);
}

void PhysicsWorld::file(uint32_t slot, bool add_to_grid) {
  ObjectRecord& r = objects_[slot];
  Placement placed;
  place_in_sync(slot, placed);
  // A looking area that nothing looks for gets no grid but is still placed, because
  // collect_overlaps reads its boxes from the shape records.
  UniformGrid* grid = add_to_grid ? &moving_grid(r) : nullptr;
  const uint32_t flags = r.kind == uint8_t(CollisionObject2D::Kind::AREA) ? ITEM_AREA : ITEM_BODY;
  for_each_shape(slot, [&](ShapeRecord& s) {
    s.active = !s.disabled;
    if (!s.active) return;
    const RoundedBox box = shape_box(placed, s);  // filed from here, not read back from the record
    s.box = box;
    if (grid) grid->add({box, r.layer, slot, r.serial, flags, r.handle});
  });
}

void PhysicsWorld::ensure_filed(uint32_t mask) {
  const uint32_t missing = mask & unfiled_layers_;
  if (!missing) return;
  // Every object of a layer value is filed or none is, so these grids start empty.
  begin_sync();
  for (uint32_t slot = 0; slot < objects_.size(); ++slot) {
    const ObjectRecord& r = objects_[slot];
    if (!r.node || is_static(r) || !(r.layer & missing)) continue;
    if (r.kind == uint8_t(CollisionObject2D::Kind::AREA) && !r.monitorable) continue;
    file(slot, true);
  }
  for (LayerGrid& g : moving_) {
    if (g.layer & missing) g.hash.build();
  }
  unfiled_layers_ &= ~missing;
}

bool PhysicsWorld::sync_statics() {
  bool changed = false;
  for (uint32_t slot : statics_) {
    ObjectRecord& r = objects_[slot];
    // Every place and box is refreshed even after a change is found; the flag only tells step
    // whether the index must be rebuilt.
    changed |= r.layer != r.node_layer;
    r.layer = r.node_layer;
    const Placement placed = place(*r.node);
    changed |= !same(placed.xform, places_[slot].xform);
    places_[slot] = placed;
    for_each_shape(slot, [&](ShapeRecord& s) {
      const bool active = !s.disabled;
      // A disabled shape is given an empty box, so changes to its size or offset cause no rebuild
      // while it is off.
      const RoundedBox box = active ? shape_box(placed, s) : RoundedBox{};
      changed |= active != s.active || !(box == s.box);
      s.active = active;
      s.box = box;
    });
  }
  return changed;
}

void PhysicsWorld::ensure_static_index() {
  // A static may have been added, removed or switched since the last step; the flag makes a move
  // or query bring the index up to date first.
  if (!statics_dirty_) return;
  sync_statics();
  rebuild_static_index();
}

void PhysicsWorld::rebuild_static_index() {
  statics_index_.clear();
  static_layers_ = tile_layers_ = 0;
  // Tile layers are kept apart so that a search can tell when to ask the tile walls themselves,
  // whose solid boxes are not put in this index.
  for (uint32_t slot : tiles_) tile_layers_ |= objects_[slot].layer;
  for (uint32_t slot : statics_) {
    const ObjectRecord& r = objects_[slot];
    // An object on no layer can match no mask, so its shapes are left out.
    if (r.layer == 0) continue;
    static_layers_ |= r.layer;
    for_each_shape(slot, [&](const ShapeRecord& s) {
      if (s.active) statics_index_.add({s.box, r.layer, slot, r.serial, ITEM_BODY, r.handle});
    });
  }
  statics_index_.build();
  statics_dirty_ = false;
}

void PhysicsWorld::find_overlaps() {
  events_.clear();
  next_overlaps_.clear();
  next_listed_.clear();
  for (uint32_t slot : lookers_) update_overlaps(slot);
  // Areas that stopped monitoring still end what they overlapped.
  for (const Candidate& c : listed_) {
    const ObjectRecord& r = objects_[c.slot];
    // The serial check passes over records emptied since the last step.
    if (r.serial == c.serial && !r.looks) update_overlaps(c.slot);
  }
  // The new list becomes current only after all areas are compared, since each comparison reads
  // its old range from `overlaps_`.
  std::swap(overlaps_, next_overlaps_);
  std::swap(listed_, next_listed_);
}

void PhysicsWorld::update_overlaps(uint32_t slot) {
  ObjectRecord& r = objects_[slot];
  const uint32_t begin = uint32_t(next_overlaps_.size());
  if (r.looks) collect_overlaps(slot);
  const std::span<const Overlap> before{overlaps_.data() + r.overlap_begin, r.overlap_count};
  // Taken once collect_overlaps has finished appending, as growth of the vector would leave the
  // span dangling.
  const std::span<const Overlap> now{next_overlaps_.data() + begin, next_overlaps_.size() - begin};
  // Both lists are sorted by serial: one merge gives the starts and the ends.
  size_t i = 0, j = 0;
  while (i < before.size() || j < now.size()) {
    // With serials 3 and 7 before and 7 and 9 now, 3 gives an exit, 7 passes silently and 9 gives
    // an entry.
    if (j == now.size() || (i < before.size() && before[i].serial < now[j].serial)) {
      events_.push_back({r.serial, before[i].serial, r.handle, before[i].other, false, before[i].is_area});
      ++i;
    } else if (i == before.size() || now[j].serial < before[i].serial) {
      events_.push_back({r.serial, now[j].serial, r.handle, now[j].other, true, now[j].is_area});
      ++j;
    } else {
      ++i;
      ++j;
    }
  }
  r.overlap_begin = begin;
  r.overlap_count = uint32_t(now.size());
  if (!now.empty()) next_listed_.push_back({r.serial, slot});
}

// Appends the area's overlaps to `next_overlaps_`, in creation order.
void PhysicsWorld::collect_overlaps(uint32_t slot) {
  const ObjectRecord& r = objects_[slot];
  const size_t begin = next_overlaps_.size();
  for (uint32_t s = r.first_shape; s != NONE; s = shapes_[s].next) {
    const ShapeRecord& shape = shapes_[s];
    if (!shape.active) continue;
    auto take = [&](const UniformGrid::Item& item) {
      // A circle's bounds can touch an item that the circle itself misses, so the real shapes are
      // tested here. The area's own items are passed over.
      if (item.object != slot && (item.layer & r.mask) && item.box.overlaps(shape.box)) {
        next_overlaps_.push_back({item.serial, (item.flags & ITEM_AREA) != 0, item.handle});
      }
    };
    const Vec2 min = shape.box.min(), max = shape.box.max();
    query_moving(r.mask, min, max, take);
    if (r.mask & static_layers_) statics_index_.query(min, max, take);
    if (!(r.mask & tile_layers_)) continue;
    for (uint32_t t : tiles_) {
      const ObjectRecord& tile = objects_[t];
      if (!(tile.layer & r.mask)) continue;
      // Tile walls test in their own space, so the box is moved by their origin: centre (100, 40)
      // with walls at (64, 0) becomes (36, 40).
      RoundedBox local = shape.box;
      local.center -= places_[t].xform.origin;
      if (static_cast<const TileWalls*>(tile.node)->overlaps(local))
        next_overlaps_.push_back({tile.serial, false, tile.handle});
    }
  }
  const auto first = next_overlaps_.begin() + std::ptrdiff_t(begin);
  if (next_overlaps_.end() - first < 2) return;
  // Two shapes may meet the same object; sorting by serial puts the copies side by side for unique
  // and gives the order update_overlaps relies on.
  std::sort(first, next_overlaps_.end(),
            [](const Overlap& a, const Overlap& b) { return a.serial < b.serial; });
  next_overlaps_.erase(std::unique(first, next_overlaps_.end(),
                                   [](const Overlap& a, const Overlap& b) { return a.serial == b.serial; }),
                       next_overlaps_.end());
}

void PhysicsWorld::dispatch_events() {
  if (events_.empty()) return;
  // Areas that stopped monitoring were handled last, so a sort is needed to send events in the
  // areas' creation order, then the others'.
  std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
    return a.area_serial != b.area_serial ? a.area_serial < b.area_serial : a.other_serial < b.other_serial;
  });
  // Checked again before every event: a callback may free or move anything.
  for (const Event& e : events_) {
    auto* area = static_cast<Area2D*>(e.area.get());
    CollisionObject2D* other = e.other.get();
    // An overlap that ends because one side was freed therefore sends no exit event.
    if (!area || !other || is_gone(area) || is_gone(other)) continue;
    if (e.other_is_area) {
      (e.enter ? area->area_entered : area->area_exited).emit(static_cast<Area2D*>(other));
    } else {
      (e.enter ? area->body_entered : area->body_exited).emit(static_cast<PhysicsBody2D*>(other));
    }
  }
}

// ---- Moving bodies ----------------------------------------------------------------

void PhysicsWorld::begin_move(KinematicBody2D& body, float reach) {
  // Statics are current after this, which is why their items below need no item_alive check while
  // the moving ones do.
  ensure_static_index();
  const uint32_t slot = body.world_slot_;
  move_shapes_.clear();
  obstacles_.clear();
  const Placement placed = place(body);
  move_parent_plain_ = placed.plain;
  if (!placed.plain) move_parent_ = up_from(body.get_parent(), {});
  // The bounds are summed from the boxes as they are made: reading them back from the
  // buffer just written stalls on the stores.
  Vec2 min, max;
  for_each_shape(slot, [&](const ShapeRecord& s) {
    if (s.disabled) return;
    const RoundedBox b = shape_box(placed, s);
    if (move_shapes_.empty()) {
      min = b.min();
      max = b.max();
    }
    min = {std::min(min.x, b.min().x), std::min(min.y, b.min().y)};
    max = {std::max(max.x, b.max().x), std::max(max.y, b.max().y)};
    move_shapes_.push_back(b);
  });
  const uint32_t mask = body.get_collision_mask();
  // With no shape, or a mask that meets no solid layer, the obstacle list stays empty and
  // sweep_move makes the whole motion.
  if (move_shapes_.empty() || !(mask & (static_layers_ | tile_layers_ | kinematic_layers_))) return;

  // Covers the whole motion in any direction, with a few margins to spare for the pushes in
  // sweep_move; slides reuse the same list.
  const Vec2 grow{reach + 4.0f * SAFE_MARGIN, reach + 4.0f * SAFE_MARGIN};
  min -= grow;
  max += grow;
  if (mask & static_layers_) {
    statics_index_.query(min, max, [&](const UniformGrid::Item& item) {
      if (item.layer & mask) obstacles_.push_back({item.box, item.object});
    });
  }
  if (mask & kinematic_layers_) {
    ensure_filed(mask & kinematic_layers_);
    query_moving(mask, min, max, [&](const UniformGrid::Item& item) {
      // Areas never block, and the body must not meet its own filed shapes.
      if ((item.flags & ITEM_BODY) && item.object != slot && item_alive(item)) {
        obstacles_.push_back({item.box, item.object});
      }
    });
  }
  if (!(mask & tile_layers_)) return;
  for (uint32_t t : tiles_) {
    const ObjectRecord& tile = objects_[t];
    if (!(tile.layer & mask)) continue;
    const Vec2 origin = places_[t].xform.origin;
    static_cast<const TileWalls*>(tile.node)->for_each_solid_box(min - origin, max - origin,
                                                                 [&](RoundedBox b) {
                                                                   // The boxes come in the tile walls' space; adding
                                                                   // the origin returns them to the world's.
                                                                   b.center += origin;
                                                                   obstacles_.push_back({b, t});
                                                                 });
  }
}

std::optional<KinematicCollision> PhysicsWorld::sweep_move(KinematicBody2D& body, Vec2 motion) {
  auto shift = [&](Vec2 by) {
    for (RoundedBox& b : move_shapes_) b.center += by;
  };
  // Adding the shape's size to the obstacle lets the shape be treated as a point: half extents
  // (16, 16) and (4, 6) give (20, 22), and the radii add likewise.
  auto sum = [](const RoundedBox& obstacle, const RoundedBox& shape, float extra) {
    return RoundedBox{obstacle.center, obstacle.half + shape.half, obstacle.radius + shape.radius + extra};
  };
  Vec2 moved;
  // Out of anything it already sinks into (spawned inside, or pushed by rounding).
  for (int round = 0; round < 4; ++round) {
    // A push out of one obstacle may lead into another, so the rounds repeat until none is needed,
    // four at most.
    bool pushed = false;
    for (const RoundedBox& shape : move_shapes_) {
      for (const Obstacle& o : obstacles_) {
        Vec2 normal;
        const float depth = sum(o.box, shape, 0.0f).signed_distance(shape.center, &normal);
        if (depth >= 0.0f) continue;
        // The distance is negative inside: a depth of -2 gives a push of 2 plus the margin along
        // the normal.
        const Vec2 push = normal * (SAFE_MARGIN - depth);
        shift(push);
        moved += push;
        pushed = true;
      }
    }
    if (!pushed) break;
  }
  float best_t = 1.0f;
  Vec2 best_normal;
  const Obstacle* best = nullptr;
  const RoundedBox* best_shape = nullptr;
  for (const RoundedBox& shape : move_shapes_) {
    for (const Obstacle& o : obstacles_) {
      // The margin stops the shape just short of touching, so the next move does not begin inside
      // the obstacle.
      const auto hit = sweep_point(shape.center, motion, sum(o.box, shape, SAFE_MARGIN));
      // A hit at exactly 1 does not count and lets the whole motion through. On equal times the
      // first one found stays.
      if (hit && hit->t < best_t) {
        best_t = hit->t;
        best_normal = hit->normal;
        best = &o;
        best_shape = &shape;
      }
    }
  }
  const Vec2 travel = best ? motion * best_t : motion;
  shift(travel);
  moved += travel;
  // `moved` is a displacement in world space, so the inverse is applied without its origin: under
  // a parent scaled by 2, (10, 0) becomes (5, 0).
  body.position += move_parent_plain_ ? moved : move_parent_.affine_inverse().basis_xform(moved);
  if (!best) return std::nullopt;
  const RoundedBox& s = *best_shape;
  // This is the distance from the shape's centre to its edge along the normal: a circle of radius
  // 5 stopped at (10, 0) with normal (-1, 0) has its contact at (15, 0).
  const float reach = s.radius + std::abs(best_normal.x) * s.half.x + std::abs(best_normal.y) * s.half.y;
  // `travel` leaves out the pushes: motion (10, 0) stopped at 0.6 gives travel (6, 0) and
  // remainder (4, 0).
  return KinematicCollision{objects_[best->object].handle, s.center - best_normal * reach, best_normal,
                            travel, motion - travel};
}

// ---- Queries ----------------------------------------------------------------------

std::optional<RayHit> PhysicsWorld::intersect_ray(Vec2 from, Vec2 to, uint32_t mask,
                                                  std::initializer_list<const CollisionObject2D*> exclude,
                                                  bool collide_with_bodies, bool collide_with_areas) {
  return intersect_ray(from, to, mask,
                       std::span<const CollisionObject2D* const>(exclude.begin(), exclude.size()),
                       collide_with_bodies, collide_with_areas);
}

std::optional<RayHit> PhysicsWorld::intersect_ray(Vec2 from, Vec2 to, uint32_t mask,
                                                  std::span<const CollisionObject2D* const> exclude,
                                                  bool collide_with_bodies, bool collide_with_areas) {
  ensure_static_index();
  ensure_filed(mask);
  auto excluded = [&](const CollisionObject2D* n) {
    return std::find(exclude.begin(), exclude.end(), n) != exclude.end();
  };
  const Vec2 d = to - from;
  // Hits are compared as fractions of the segment: 0.25 on a ray from (0, 0) to (40, 0) lies at
  // (10, 0). A hit exactly at `to` is not reported.
  float best = 1.0f;
  std::optional<RayHit> hit;
  auto consider = [&](const UniformGrid::Item& item) {
    if (!(item.layer & mask) || !((item.flags & ITEM_AREA) ? collide_with_areas : collide_with_bodies))
      return;
    if (!item_alive(item) || excluded(objects_[item.object].node)) return;
    Vec2 normal;
    // A box that holds the start point, or has it on its edge, is passed over, so a ray can leave
    // a shape it begins in.
    if (item.box.signed_distance(from, &normal) <= 0.0f) return;
    const auto h = sweep_point(from, d, item.box);
    if (h && h->t < best) {
      best = h->t;
      hit = RayHit{objects_[item.object].handle, from + d * h->t, h->normal};
    }
  };
  for (const LayerGrid& g : moving_) {
    if ((g.layer & mask) && !g.hash.empty()) g.hash.walk_segment(from, to, best, consider);
  }
  // Walked whatever the mask, as `consider` drops items on other layers.
  statics_index_.walk_segment(from, to, best, consider);
  // Tile walls count as bodies, so a search for areas alone ends here.
  if (!collide_with_bodies) return hit;
  for (uint32_t t : tiles_) {
    const ObjectRecord& tile = objects_[t];
    if (!(tile.layer & mask) || excluded(tile.node)) continue;
    const Vec2 origin = places_[t].xform.origin;
    // Both ends are shifted alike, so the fraction found holds for the world-space segment too.
    const auto h = static_cast<const TileWalls*>(tile.node)->cast_segment(from - origin, to - origin);
    if (h && h->t < best) {
      best = h->t;
      hit = RayHit{tile.handle, from + d * h->t, h->normal};
    }
  }
  return hit;
}

void PhysicsWorld::intersect_point(Vec2 point, std::vector<CollisionObject2D*>& out, uint32_t mask,
                                   bool collide_with_bodies, bool collide_with_areas) {
  // Radius 0 makes the probe a bare point, so both searches share one path.
  intersect_circle(point, 0.0f, out, mask, collide_with_bodies, collide_with_areas);
}

void PhysicsWorld::intersect_circle(Vec2 center, float radius, std::vector<CollisionObject2D*>& out,
                                    uint32_t mask, bool collide_with_bodies, bool collide_with_areas) {
  ensure_static_index();
  ensure_filed(mask);
  const RoundedBox probe{center, {}, std::max(radius, 0.0f)};
  query_hits_.clear();
  auto take = [&](const UniformGrid::Item& item) {
    if (!(item.layer & mask) || !((item.flags & ITEM_AREA) ? collide_with_areas : collide_with_bodies))
      return;
    // Objects may have left since the grids were filled, and their items stay until the next step.
    if (item_alive(item) && item.box.overlaps(probe)) query_hits_.push_back({item.serial, item.object});
  };
  query_moving(mask, probe.min(), probe.max(), take);
  statics_index_.query(probe.min(), probe.max(), take);
  if (collide_with_bodies) {
    for (uint32_t t : tiles_) {
      const ObjectRecord& tile = objects_[t];
      RoundedBox local = probe;
      local.center -= places_[t].xform.origin;
      if ((tile.layer & mask) && static_cast<const TileWalls*>(tile.node)->overlaps(local)) {
        query_hits_.push_back({tile.serial, t});
      }
    }
  }
  finish_query(out);
}

void PhysicsWorld::finish_query(std::vector<CollisionObject2D*>& out) {
  // An object is listed once for each of its shapes that was hit; sorting brings equal entries
  // together for unique to drop.
  std::sort(query_hits_.begin(), query_hits_.end());
  query_hits_.erase(std::unique(query_hits_.begin(), query_hits_.end()), query_hits_.end());
  out.clear();
  for (const Candidate& c : query_hits_) out.push_back(objects_[c.slot].node);
}

}  // namespace engine
