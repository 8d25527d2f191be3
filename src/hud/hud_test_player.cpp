/*
 * Creates the test player with a Stats child that points back to it as its parent, and forwards
 * attribute reads, record changes and refreshes to the content_record functions.
 */
#include "src/hud/hud_test_player.h"

#include "src/components/stats/content_record.h"

namespace game {

HudTestPlayer::HudTestPlayer() : engine::Node2D("player"), stats_(add_child(std::make_unique<Stats>())) {
  stats_->parent = this;
}

engine::Value HudTestPlayer::get_attributes() const {
  return content_record::attribute_values(*stats_);
}

void HudTestPlayer::set_stats_record(const engine::Value& stats) {
  content_record::apply_character(*this, {{"stats", stats}});
}

void HudTestPlayer::refresh_stats() {
  content_record::refresh_character(*stats_);
}

}  // namespace game
