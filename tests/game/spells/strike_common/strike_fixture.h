/*
 * Gives spell tests a player scene where training targets stand wherever they are put and a spell
 * is learnt by its id. Learning adds the spell, waits a frame, then overrides record fields on the
 * caster. Tests can then gather spawned nodes by type and add up the hits that the targets
 * counted.
 */
#pragma once
// The player's scene bones with standing targets, for the strike and area spells.

#include <memory>
#include <string>
#include <vector>

#include "src/player/base_caster.h"
#include "src/player/test_scene/training_target.h"
#include "tests/game/player/player_fixture.h"

namespace game::test {

class StrikeFixture : public PlayerFixture {
 protected:
  TrainingTarget& target_at(engine::Vec2 position) {
    auto* target =
        entity_container->add_child(std::make_unique<TrainingTarget>("assets/sprites/enemies/skeleton.json"));
    target->position = position;
    return *target;
  }
  // The spell learnt and started, with record fields replaced.
  BaseCaster& learn(const std::string& id, const engine::Value& fields = engine::Value::object()) {
    player->add_spell(id);
    step();
    // Dereferenced unchecked, so the id must be one that the player can learn.
    BaseCaster& caster = *player->get_spell(id);
    for (const auto& [key, value] : fields.items()) caster.data->set(key, value);
    // Comes after the loop, so that the sync sees all the replaced fields.
    caster.sync_stats_update();
    return caster;
  }
  template <class T>
  std::vector<T*> all_of(const engine::Node& parent) const {
    std::vector<T*> out;
    for (const auto& child : parent.get_children()) {
      // Looks at direct children only and leaves out nodes already queued for deletion.
      if (auto* t = dynamic_cast<T*>(child.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
    }
    return out;
  }
  int hits_on(const std::vector<TrainingTarget*>& targets) const {
    int total = 0;
    for (const TrainingTarget* target : targets) total += target->hits;
    return total;
  }
};

}  // namespace game::test
