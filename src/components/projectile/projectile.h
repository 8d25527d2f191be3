#pragma once
// What every flying hit dealer holds (the cold bolt, the spiral ball, the player's balls,
// the crystal, the mine, the enemies' ball): its speed and the damage and push of its
// hits, and how it hands a hurt box it meets a fresh MAGIC hit. A second base beside the node class, so that
// the numbers stay fields of the node that casters and data files set by name.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/property_field.h"
#include "engine/core/value_json.h"
#include "engine/math/vec2.h"

namespace game {

class HurtBox;

class Projectile {
 public:
  double speed;
  double damage;
  double damage_knockback;

 protected:
  Projectile(double speed, double damage, double damage_knockback);
  ~Projectile() = default;

  // Hits `hurt_box` from `position` on behalf of `owner`, carrying `modifiers` when they
  // are a list.
  void hit(HurtBox& hurt_box, engine::Vec2 position, engine::Handle<engine::Object> owner,
           const engine::Value& modifiers = engine::Value()) const;

  // "speed", "damage" and "damage_knockback" of `Node` (a node class with this base),
  // then the node's `own` properties.
  template <class Node>
  static std::vector<engine::Property> properties(std::vector<engine::Property> own) {
    std::vector<engine::Property> all{
        engine::field<Node, double>("speed", &Node::speed),
        engine::field<Node, double>("damage", &Node::damage),
        engine::field<Node, double>("damage_knockback", &Node::damage_knockback)};
    all.insert(all.end(), own.begin(), own.end());
    return all;
  }
};

}  // namespace game
