#pragma once
// What an enemy record needs of the body's behaviour container to add its behaviours.

#include <string>

#include "engine/core/node.h"
#include "engine/core/value_json.h"

namespace game {

class BehaviourReceiver {
 public:
  virtual ~BehaviourReceiver() = default;
  // `target` is the player when the entry's data names "player" as its target, else null;
  // `data` is the entry's own data, unchanged.
  virtual void add_behaviour(const std::string& id, const engine::Value& data,
                             engine::Handle<engine::Node> target) = 0;
};

}  // namespace game
