#pragma once
// The bot's visits to the upgrade screen, made with the keys a player presses. With
// upgrade points for a spell level it opens the screen ("ui_open_upgrade") on the
// spells tab and buys what the first entry open to it offers (the light ball to its
// top level, then the next spell), pressing the entry and then the action button. Hurt
// and with coins for it, it drinks a healing potion from the consumables tab. When
// nothing it wants is on offer it closes the screen ("ui_cancel"). One key goes down
// or up per step, a few frames apart, as a quick player's fingers would.

#include <string>

#include "engine/core/scene_tree.h"

namespace game {

class UpgradePopup;

class BotShopper {
 public:
  // Frames between two key strokes.
  static constexpr int STROKE_FRAMES = 4;
  static constexpr int SPELL_PRICE = 10;
  static constexpr const char* POTION = "consumable_potion_of_healing";
  static constexpr int POTION_PRICE = 15;
  // Health share under which a potion is bought.
  static constexpr float POTION_HEALTH = 0.5f;

  // One frame of shopping; true while the bot is at it (the screen is open, or a
  // stroke is under way), when walking keys must stay up.
  bool step(engine::SceneTree& tree);

 private:
  enum class Goal { NONE, SPELL, POTION };
  Goal goal() const;
  // The key a visit needs next on the open screen.
  int next_key(UpgradePopup& screen);
  void stroke(int key);
  // No new visit for this wish until its balance changes.
  void refuse(Goal wish);

  int wait_ = 0;
  int held_ = 0;
  bool opening_ = false;
  bool asked_open_ = false;
  // Balances at which the last visit found nothing to buy: no new visit until they change.
  int points_refused_ = -1;
  int coins_refused_ = -1;
};

}  // namespace game
