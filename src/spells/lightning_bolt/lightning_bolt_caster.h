#pragma once
// Lightning bolt: each shot drops a bolt on the last enemy of a list of random enemies
// in range. An empty list, or a last enemy already gone, costs the frame's shot and
// brings a fresh list, so with few enemies in range the same one is struck again.

#include <vector>

#include "src/player/base_caster.h"

namespace game {

class LightningBoltCaster : public BaseCaster {
 public:
  LightningBoltCaster();

  // Enemies still to be struck, the next one last.
  std::vector<engine::Handle<engine::Node2D>> targets;

 protected:
  void _process(double delta) override;
  bool _shoot() override;
};

}  // namespace game
