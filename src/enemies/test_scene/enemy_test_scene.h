#pragma once
// A walled arena for seeing the enemies' half of the combat without the game scene.
// Every kind spawns on a ring around a mage who has no spells yet and stands its ground
// in the middle: they walk in and attack (contact hits, balls, and the thief steals a
// coin). Then the mage learns the ice ball with weak magic and a reach over the whole
// arena; it freezes and pushes back whatever it hits, and the script leaves each enemy
// that has been frozen and pushed with a sliver of health, so the next spell hit kills
// it and the ice ball moves on to the next closest. Registered
// as the scene "enemy_test_scene"; run on its own it brings up the game's objects.
// Once every kind stands in view it announces it and, unless told otherwise, freezes
// the game so that a screenshot taken later shows them all.

#include <array>
#include <string>

#include "engine/core/node2d.h"
#include "engine/core/signal.h"

namespace game {

class Player;
class TargetBase;
struct HitRecord;

class EnemyTestScene : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "enemy_test_scene";
  static constexpr size_t KIND_COUNT = 12;
  // The attack phase ends when every kind has attacked, or after this long.
  static constexpr double ATTACK_PHASE_LIMIT = 14.0;

  // What each kind has been seen doing.
  struct Progress {
    std::string kind;
    bool spawned = false;
    bool walked = false;
    bool attacked = false;
    bool frozen = false;
    bool knocked_back = false;
    bool killed = false;
    bool done() const { return spawned && walked && attacked && frozen && knocked_back && killed; }
  };

  EnemyTestScene();

  Player* player;
  engine::Node2D* entity_container;
  engine::Node2D* drop_container;

  bool freeze_when_all_in_view = true;
  // Once, when every kind has finished spawning and stands on screen.
  engine::Signal<> all_in_view;
  // Once, when every kind has been through every stage.
  engine::Signal<> all_done;

  const std::array<Progress, KIND_COUNT>& progress() const { return progress_; }
  bool is_done() const;
  // True once the mage has its spell.
  bool in_kill_phase() const { return kill_phase_; }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  void start_kill_phase();
  void watch(size_t index);
  void _on_player_hitted(const HitRecord& hit);
  void _on_enemy_died(engine::Node* body);
  int kind_of(const engine::Node* node) const;

  std::array<Progress, KIND_COUNT> progress_;
  std::array<engine::Handle<TargetBase>, KIND_COUNT> bodies_;
  double time_ = 0.0;
  bool announced_view_ = false;
  bool announced_done_ = false;
  bool kill_phase_ = false;
};

}  // namespace game
