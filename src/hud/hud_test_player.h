#pragma once
// A stand-in for the mage in the HUD test scene: fixed counters and a stats
// component, so the HUD can be shown and checked before and apart from the real
// player. Developer scenes only.

#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "src/components/stats/stats.h"
#include "src/core/fighter.h"
#include "src/core/hud_player.h"
#include "src/core/slot_player.h"

namespace game {

class HudTestPlayer : public engine::Node2D, public Fighter, public SlotPlayer, public HudPlayer {
 public:
  HudTestPlayer();

  int level = 1;
  int coins = 0;
  int upgrade_points = 0;
  double experience = 0.0;
  double next_level_exp = 30.0;
  bool sprite_flip_h = false;
  // The spells asked to fire, by short id.
  std::vector<std::string> casts;

  // ---- Fighter ----
  engine::Node2D& fighter_node() override { return *this; }
  const std::string& fighter_id() const override { return id_; }
  STATES get_state() const override { return STATES::IDLE; }
  void set_state(STATES /*state*/) override {}
  Stats* get_stats() const override { return stats_; }

  int get_level() const override { return level; }
  void set_level(int value) override { level = value; }
  int get_coins() const override { return coins; }
  void set_coins(int value) override { coins = value; }
  int get_upgrade_points() const override { return upgrade_points; }
  void set_upgrade_points(int value) override { upgrade_points = value; }
  std::vector<Owned> owned_spells() const override { return {}; }
  std::vector<Owned> owned_items() const override { return {}; }
  void add_spell(const std::string& /*id*/) override {}
  void upgrade_spell(const std::string& /*id*/, int /*level*/) override {}
  void add_item(const std::string& /*id*/) override {}
  void upgrade_item(const std::string& /*id*/, int /*level*/) override {}
  engine::Value get_attributes() const override;
  void set_stats_record(const engine::Value& stats) override;
  void refresh_stats() override;

  double get_experience() const override { return experience; }
  double get_next_level_exp() const override { return next_level_exp; }
  bool is_sprite_flip_h() const override { return sprite_flip_h; }
  void cast_spell(std::string_view id) override { casts.emplace_back(id); }

 private:
  std::string id_ = "mage";
  Stats* stats_;
};

}  // namespace game
