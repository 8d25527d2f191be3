#pragma once
// What the player's collector orb needs of a drop lying on the floor: being told to fly
// to a node at a multiple of that node's move speed. Drops derive from it.

namespace engine {
class Node;
}

namespace game {

class Pickable {
 public:
  virtual ~Pickable() = default;
  virtual void set_picker(engine::Node* node, double move_speed_factor) = 0;
};

}  // namespace game
