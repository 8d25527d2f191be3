/*
 * Supplies the shared empty drop list that bodies have by default, and makes handles for nodes
 * that are both Fighter and Node2D.
 */
#include "src/core/fighter.h"

namespace game {

const engine::Value& Fighter::death_drops() const {
  static const engine::Value none = engine::Value::array();
  return none;
}

FighterHandle FighterHandle::of(engine::Node* node) {
  auto* fighter = dynamic_cast<Fighter*>(node);
  if (!fighter || !node->is_node2d()) return {};
  FighterHandle handle;
  handle.node_ = static_cast<engine::Node2D*>(node);
  handle.fighter_ = fighter;
  return handle;
}

}  // namespace game
