#include "src/enemies/behaviours/handlers/debuff_frozen.h"

#include "src/core/global.h"
#include "src/core/services.h"
#include "src/enemies/behaviours/constants.h"
#include "src/enemies/behaviours/container/behaviour_container.h"

namespace game {

void DebuffFrozenBehaviour::on_start() {
  group = BehaviourConstants::GROUP_DEBUFF;
  BehaviourHost* host_body = body();
  host_body->velocity = {};
  if (std::unique_ptr<engine::Node> effect = global().create_frozen_effect()) {
    effect_ = host_body->host_node().add_child_deferred(std::move(effect));
  }
  holder().disable_group(BehaviourConstants::GROUP_MOVE);
  holder().disable_group(BehaviourConstants::GROUP_ATTACK);
}

void DebuffFrozenBehaviour::on_remove() {
  // The effect joins the host at the end of the frame; taking it off then also covers a
  // freeze that ends in the frame it began.
  body()->host_node().call_deferred([effect = effect_] {
    if (engine::Node* node = effect.get()) node->queue_free();
  });
  effect_.reset();
  holder().enable_group(BehaviourConstants::GROUP_MOVE);
  holder().enable_group(BehaviourConstants::GROUP_ATTACK);
}

}  // namespace game
