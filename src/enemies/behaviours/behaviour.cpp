/*
 * Keeps a behaviour's counted off switch, gives handlers access to their container and the player,
 * and exposes the fields that data may set. Writes of `disabled` through the property table end in
 * set_disabled, the same path that code uses, so both share one count.
 */
#include "src/enemies/behaviours/behaviour.h"

#include <cassert>

#include "engine/core/property_field.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/behaviours/container/behaviour_container.h"

namespace game {

Behaviour::Behaviour(bool has_frame_work) : has_frame_work_(has_frame_work) {}

Behaviour::~Behaviour() = default;

void Behaviour::set_disabled(bool value) {
  // Two true writes and one false leave the count at 1, still disabled. A false write at 0 gives
  // -1, and the next true only brings it back to 0, still enabled.
  disabled_count_ += value ? 1 : -1;
  const bool now = disabled_count_ > 0;
  if (now == disabled_) return;
  disabled_ = now;
  // Moved before the signal goes out, so a listener that compares revisions already sees that the
  // group answers may have changed.
  if (BehaviourContainer* owner = container.get()) ++owner->groups_revision_;
  disabled_changed.emit(now);
}

BehaviourContainer& Behaviour::holder() const {
  BehaviourContainer* owner = container.get();
  assert(owner && "a behaviour lives inside its container");
  return *owner;
}

engine::Node2D* Behaviour::live_player() {
  return global().player.node();
}

engine::Vec2 Behaviour::position_of(const engine::Node& node) {
  return node.is_node2d() ? static_cast<const engine::Node2D&>(node).get_global_position() : engine::Vec2{};
}

const engine::PropertyTable& Behaviour::class_properties() {
  static const engine::PropertyTable table{
      &engine::Object::class_properties(),
      {engine::field("group", &Behaviour::group),
       engine::field("id", &Behaviour::id),
       {"disabled",
        [](const engine::Object& o) { return engine::Value(static_cast<const Behaviour&>(o).disabled_); },
        [](engine::Object& o, const engine::Value& v) {
          // Refusing a value that is not a boolean leaves the count untouched and lets the caller
          // report it.
          if (!v.is_boolean()) return false;
          static_cast<Behaviour&>(o).set_disabled(v.get<bool>());
          return true;
        }},
       {"disabled_count",
        [](const engine::Object& o) {
          return engine::Value(static_cast<const Behaviour&>(o).disabled_count_);
        },
        // Moved only by writes of `disabled`.
        [](engine::Object&, const engine::Value&) { return false; }}}};
  return table;
}

}  // namespace game
