/*
 * Turns one spawn batch into a formation of enemies. _ready checks the batch, merges it with the
 * kind's content record and builds a circle or a line; the members go to Global, and the group
 * keeps just handles to them. _process then waits for the members to enter the tree, hooks up
 * their behaviours once and switches itself off. After that a circle is moved by _physics_process,
 * while a line's members walk on their own and the timer frees the group when none is left.
 */
#include "src/enemies/mob/mob.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "src/classes/fp.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/effects/spawn/spawn_effect.h"
#include "src/enemies/behaviours/container/behaviour_container.h"
#include "src/enemies/behaviours/handlers/move_to_position.h"
#include "src/enemies/target_base/target_base.h"
#include "src/systems/mob/spawn_id_scene.h"

namespace game {

namespace {

const engine::SceneRegistration kMobScene{Mob::SCENE, [] { return std::make_unique<Mob>(); }};

// Same order as SPAWN_TYPES: spawn_type_from_name casts the index found here straight to the enum.
constexpr std::array<std::string_view, 5> SPAWN_TYPE_NAMES = {"CIRCLE", "COLUMN_LEFT", "COLUMN_RIGHT",
                                                              "ROW_TOP", "ROW_BOTTOM"};

// Line groups look for their last member this often.
constexpr double TIMEOUT_SECONDS = 2.0;

// Text for the error log; strings come out without the quotes that dump() would add.
std::string shown(const engine::Value& value) {
  if (value.is_null()) return "undefined";
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

Mob::Mob() : engine::Node2D("mob") {
  behaviour_container = add_child(std::make_unique<BehaviourContainer>());
  // A group has no stats: nothing to follow.
  behaviour_container->connect_modifiers = false;
  // Started by build_line, once the members exist.
  timeout_timer = add_child(std::make_unique<engine::Timer>("timeout_timer", TIMEOUT_SECONDS));
  timeout_timer->timeout.connect(this, &Mob::_on_timeout_timer_timeout);
}

const engine::PropertyTable& Mob::class_properties() {
  static const engine::PropertyTable table{&engine::Node2D::class_properties(),
                                           {engine::field("id", &Mob::id), engine::field("data", &Mob::data),
                                            engine::field("move_speed", &Mob::move_speed)}};
  return table;
}

// "row_top" becomes "ROW_TOP", found at index 3, which is SPAWN_TYPES::ROW_TOP. An unknown name
// gives nullopt.
std::optional<Mob::SPAWN_TYPES> Mob::spawn_type_from_name(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  for (size_t i = 0; i < SPAWN_TYPE_NAMES.size(); ++i) {
    if (SPAWN_TYPE_NAMES[i] == upper) return SPAWN_TYPES(i);
  }
  return std::nullopt;
}

// Size 10 gives the centre, 6 at radius 20, then min(12, 10 - 7) = 3 at radius 40, spaced 120
// degrees apart. A size below 1 gives no offsets.
std::vector<engine::Vec2> Mob::circle_offsets(int size, engine::Random& random) {
  std::vector<engine::Vec2> offsets;
  if (size < 1) return offsets;
  offsets.push_back({});
  // Size 1 makes this 0, so the loop is skipped and the step is never divided by zero.
  int ring = std::min(size - 1, CIRCLE_FIRST_RING);
  float radius = CIRCLE_RING_STEP;
  while (ring >= 1 && int(offsets.size()) < size) {
    const float start = float(random.randi_range(0, 359)) * std::numbers::pi_v<float> / 180.0f;
    const float step = 2.0f * std::numbers::pi_v<float> / float(ring);
    for (int k = 0; k < ring; ++k)
      offsets.push_back(engine::Vec2{radius, 0.0f}.rotated(start + step * float(k)));
    // The outermost ring takes what is left, spread evenly; 0 left ends the loop.
    ring = std::min(2 * ring, size - int(offsets.size()));
    radius += CIRCLE_RING_STEP;
  }
  return offsets;
}

std::vector<Mob::LineMember> Mob::line_members(SPAWN_TYPES type, const engine::Rect2& bounds) {
  std::vector<LineMember> members;
  const float left = bounds.position.x, top = bounds.position.y;
  const float right = bounds.end().x, bottom = bounds.end().y;
  const bool column = type == SPAWN_TYPES::COLUMN_LEFT || type == SPAWN_TYPES::COLUMN_RIGHT;
  // Rounds down: a side of 190 gets 9 members. The first stands 12 in from the corner and the last
  // at 12 + 8 * 20 = 172, so the line stays inside the bounds.
  const int count = int((column ? bounds.size.y : bounds.size.x) / LINE_SPACING);
  for (int k = 0; k < count; ++k) {
    const float along = float(k) * LINE_SPACING;
    switch (type) {
      case SPAWN_TYPES::COLUMN_LEFT:
        members.push_back({{left + LINE_MARGIN, top + LINE_MARGIN + along},
                           {right - LINE_MARGIN, top + LINE_MARGIN + along}});
        break;
      case SPAWN_TYPES::COLUMN_RIGHT:
        members.push_back({{right - LINE_MARGIN, top + LINE_MARGIN + along},
                           {left + LINE_MARGIN, top + LINE_MARGIN + along}});
        break;
      case SPAWN_TYPES::ROW_TOP:
        members.push_back({{left + LINE_MARGIN + along, top + LINE_MARGIN},
                           {left + LINE_MARGIN + along, bottom - LINE_MARGIN}});
        break;
      case SPAWN_TYPES::ROW_BOTTOM:
        members.push_back({{left + LINE_MARGIN + along, bottom - LINE_MARGIN},
                           {left + LINE_MARGIN + along, top + LINE_MARGIN}});
        break;
      case SPAWN_TYPES::CIRCLE:
        break;
    }
  }
  return members;
}

void Mob::_ready() {
  // Both callbacks stay off until the batch proves valid: an early return below leaves a group
  // that has no members and does not move.
  set_physics_process(false);
  set_process(false);
  const engine::Value type_value = data.value("spawn_type", engine::Value());
  const std::optional<SPAWN_TYPES> type =
      type_value.is_string() ? spawn_type_from_name(type_value.get<std::string>()) : std::nullopt;
  if (!type) {
    engine::log_error("Invalid mob spawn type: " + shown(type_value));
    return;
  }
  const engine::Value id_value = data.value("spawn_id", engine::Value());
  if (!id_value.is_string() || !spawn_id_scene().contains(id_value.get<std::string>())) {
    engine::log_error("Invalid mob spawn id: " + shown(id_value));
    return;
  }
  id = data.value("id", id);
  spawn_type = *type;
  // Spawn id "ghost" reads the record "enemy_ghost". Without a record, the batch is merged with an
  // empty object.
  const engine::Value* record = database().get("enemy_" + id_value.get<std::string>());
  spawn_data = FP::merge_dictionary(record ? *record : engine::Value::object(), data);
  move_speed = engine::value_number(FP::safe_get(spawn_data, "stats.move_speed", 0));
  if (spawn_type == SPAWN_TYPES::CIRCLE) {
    build_circle();
  } else {
    build_line();
  }
  // The members enter the scene after this frame; their behaviours are followed then.
  set_process(true);
}

engine::Value Mob::member_record(const engine::Value& formation_behaviour) const {
  engine::Value record = spawn_data;
  // The merged record may carry the group's own id; add_member looks up the scene by this one.
  record["id"] = data["spawn_id"];
  // Present and empty: no layer and no mask, so members pass walls and one another.
  record["collision_layer"] = nullptr;
  record["collision_mask"] = nullptr;
  // Replaces the kind's own behaviours, so members keep the formation instead of acting alone.
  record["behaviours"] = engine::Value::array({formation_behaviour, "melee_attack"});
  return record;
}

// Position and record are set before add_entity takes the node, so the member enters the scene
// with both in place.
void Mob::add_member(engine::Vec2 at, const engine::Value& record) {
  const auto scene = spawn_id_scene().find(record["id"].get<std::string>());
  assert(scene != spawn_id_scene().end() && "a mob's members are of the spawnable kinds");
  std::unique_ptr<engine::Node2D> node = instantiate_own_scene<engine::Node2D>(scene->second.scene);
  engine::Node2D* member = node.get();
  member->set_global_position(at);
  auto* spawned = dynamic_cast<Spawnable*>(member);
  assert(spawned && "a mob's members are spawnable kinds");
  spawned->set_spawn_data(record);
  // Only the first member decides when the group leaves SPAWNING: at the end of its spawn effect,
  // or at once if it has none. The test must come before emplace_back.
  if (spawn_nodes.empty()) {
    if (auto* body = dynamic_cast<TargetBase*>(member); body && body->spawn_effect) {
      body->spawn_effect->finished.connect(this, [this] { state = STATES::IDLE; });
    } else {
      state = STATES::IDLE;
    }
  }
  // Taken while the node is still owned here; the handle reads as null once the member is gone.
  spawn_nodes.emplace_back(member);
  global().add_entity(std::move(node));
}

void Mob::build_circle() {
  // Deferred until the current calls are done; even then _physics_process holds still while the
  // state is SPAWNING.
  call_deferred([this] { set_physics_process(true); });
  // The chase runs on the group itself; the members only shadow it.
  behaviour_container->add("chase_steer", nullptr, global().player.node_handle());
  const engine::Value record = member_record({{"id", "shadow_chase_target"}});
  // A batch without spawn_size makes one member; 0 makes none.
  const int size = int(engine::value_number(data.value("spawn_size", engine::Value(1))));
  const engine::Vec2 centre = get_global_position();
  for (const engine::Vec2& offset : circle_offsets(size, engine::rng())) add_member(centre + offset, record);
}

// Each member has its own destination, so each needs its own record, unlike the circle's shared
// one.
void Mob::build_line() {
  for (const LineMember& line : line_members(spawn_type, global().map_bounds)) {
    add_member(line.start,
               member_record({{"id", "move_to_position"}, {"data", {{"position", line.destination}}}}));
  }
  timeout_timer->start();
}

void Mob::_process(double /*delta*/) {
  // The index outlives the call: when a member is not in the tree yet, the return leaves it in
  // place and the next frame resumes there, so no member is connected twice.
  for (; members_followed_ < spawn_nodes.size(); ++members_followed_) {
    engine::Node2D* member = spawn_nodes[members_followed_].get();
    // Killed already.
    if (!member) continue;
    if (!member->is_inside_tree()) return;
    auto* container = member->get_node_as<BehaviourContainer>("behaviour_container");
    assert(container && "every spawnable kind has a behaviour container");
    // Circle members get this group as their target. Line members die on arrival instead, through
    // a handle, so a body already gone is skipped.
    if (spawn_type == SPAWN_TYPES::CIRCLE) {
      if (Behaviour* follow = container->get("shadow_chase_target")) follow->set_target(handle());
    } else if (auto* walk = container->get_as<MoveToPositionBehaviour>("move_to_position")) {
      // Arriving at the far side ends a member without reward.
      walk->moved.connect(member, [body = engine::Handle<TargetBase>(dynamic_cast<TargetBase*>(member))] {
        if (TargetBase* arrived = body.get()) arrived->die(false);
      });
    }
  }
  set_process(false);
}

void Mob::_physics_process(double delta) {
  // Keeps the circle in place until its first member has finished spawning.
  if (state == STATES::SPAWNING) return;
  position += velocity * float(delta);
}

// One member still alive keeps the group. A line that got no members is freed at the first
// timeout.
void Mob::_on_timeout_timer_timeout() {
  for (const engine::Handle<engine::Node2D>& member : spawn_nodes) {
    if (engine::Node2D* node = member.get(); node && !node->is_queued_for_deletion()) return;
  }
  queue_free();
}

}  // namespace game
