#pragma once
// What a save slot needs of the player: its counters, what it owns with levels, and the
// operations that give them back. The player character derives from it.

#include <string>
#include <vector>

#include "engine/core/value.h"

namespace game {

class SlotPlayer {
 public:
  struct Owned {
    std::string id;  // the short id ("light_ball")
    int level = 1;
    bool operator==(const Owned&) const = default;
  };

  virtual ~SlotPlayer() = default;

  virtual int get_level() const = 0;
  // Also logs the level and sets the experience needed for the next one.
  virtual void set_level(int level) = 0;
  virtual int get_coins() const = 0;
  virtual void set_coins(int coins) = 0;
  virtual int get_upgrade_points() const = 0;
  virtual void set_upgrade_points(int points) = 0;

  // Learned spells in the player's order.
  virtual std::vector<Owned> owned_spells() const = 0;
  // Every entry of the player's items, consumables too (their keys begin with "consumable").
  virtual std::vector<Owned> owned_items() const = 0;
  virtual void add_spell(const std::string& id) = 0;
  // Straight to `level`.
  virtual void upgrade_spell(const std::string& id, int level) = 0;
  virtual void add_item(const std::string& id) = 0;
  virtual void upgrade_item(const std::string& id, int level) = 0;

  // The raw values of the attributes bought with upgrade points; null without stats.
  virtual engine::Value get_attributes() const = 0;
  // A character record's stats (raw keys as raw values, other keys as plain fields),
  // then full health.
  virtual void set_stats_record(const engine::Value& stats) = 0;
  // Recomputes the stats from what the player owns now, then full health.
  virtual void refresh_stats() = 0;
};

}  // namespace game
