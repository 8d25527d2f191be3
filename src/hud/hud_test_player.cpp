#include "src/hud/hud_test_player.h"

namespace game {

HudTestPlayer::HudTestPlayer() : engine::Node2D("player"), stats_(add_child(std::make_unique<Stats>())) {
  stats_->parent = this;
}

}  // namespace game
