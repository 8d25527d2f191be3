#pragma once
// An enemy without contact damage that walks to drops and takes them (its record lists
// the chase_drops behaviour); when it dies, with or without reward, what it took falls
// around where it died: the first drop on the spot, the rest on rings of 6, 12, 24, …
// at radii 20, 40, 60, … Drops that would fall outside the map are lost.

#include <string>
#include <vector>

#include "engine/core/value_json.h"
#include "src/enemies/target_base/target_base.h"

namespace game {

class Thief : public TargetBase {
 public:
  static constexpr float RING_STEP = 20.0f;
  static constexpr int FIRST_RING_SIZE = 6;

  struct CollectedDrop {
    std::string id;
    std::string texture;
    engine::Vec2 position;
  };

  static std::unique_ptr<Thief> make(const EnemyPreset& preset);
  explicit Thief(const EnemyPreset& preset);

  // In the order they were picked.
  std::vector<CollectedDrop> collected_drops;

  // Records the drop's id and picture; the caller frees the drop.
  bool pick(engine::Node& drop_node) override;
  void die(bool emit = true) override;

  // Where n collected drops fall around `center`, in the order they were picked.
  static std::vector<engine::Vec2> scatter_positions(size_t n, engine::Vec2 center);

 protected:
  void _ready() override;
};

}  // namespace game
