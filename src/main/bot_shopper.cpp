#include "src/main/bot_shopper.h"

#include <SDL_keycode.h>

#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "src/components/buttons/book_button.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/main/main.h"
#include "src/player/player.h"
#include "src/popup/upgrade_popup/upgrade_popup.h"

namespace game {

namespace {

Player* live_player() {
  auto* mage = Player::of(global().player);
  if (!mage || mage->is_queued_for_deletion() || mage->state == STATES::DEAD ||
      mage->state == STATES::SPAWNING)
    return nullptr;
  return mage;
}

UpgradePopup* upgrade_screen() {
  const auto* game = dynamic_cast<const Main*>(global().game.get());
  return game && game->hud ? dynamic_cast<UpgradePopup*>(game->hud->get_node("upgrade_popup")) : nullptr;
}

}  // namespace

BotShopper::Goal BotShopper::goal() const {
  const Player* mage = live_player();
  if (!mage) return Goal::NONE;
  if (mage->upgrade_points >= SPELL_PRICE && mage->upgrade_points != points_refused_) return Goal::SPELL;
  const double most = mage->stats->get_max_health();
  if (mage->coins >= POTION_PRICE && mage->coins != coins_refused_ && most > 0.0 &&
      mage->stats->current_health < most * POTION_HEALTH)
    return Goal::POTION;
  return Goal::NONE;
}

bool BotShopper::step(engine::SceneTree& tree) {
  UpgradePopup* screen = upgrade_screen();
  const bool open = screen && screen->is_open();
  if (wait_ > 0) {
    --wait_;
    return open || held_ != 0;
  }
  if (held_ != 0) {
    if (engine::Input* input = engine::Input::current())
      input->push_event(engine::InputEvent::key(held_, false));
    held_ = 0;
    wait_ = STROKE_FRAMES;
    return true;
  }
  if (!screen) return false;
  if (open) {
    asked_open_ = false;
    stroke(next_key(*screen));
    return true;
  }
  if (asked_open_) {
    // The screen did not open for these balances: do not ask again until they change.
    asked_open_ = false;
    refuse(Goal::SPELL);
    refuse(Goal::POTION);
  }
  // Another screen (the death summary, the pause screen) has the game: leave it be.
  if (tree.is_paused() || goal() == Goal::NONE) {
    opening_ = false;
    return false;
  }
  if (!opening_) {
    // A frame for the walking keys to go up before the screen takes the keys.
    opening_ = true;
    return true;
  }
  opening_ = false;
  asked_open_ = true;
  stroke(SDLK_u);
  return true;
}

int BotShopper::next_key(UpgradePopup& screen) {
  const Goal wanted = goal();
  if (wanted == Goal::NONE) return SDLK_ESCAPE;
  const UpgradePopup::TABS tab = wanted == Goal::SPELL ? UpgradePopup::SPELLS : UpgradePopup::CONSUMABLE;
  if (screen.current_tab < tab) return SDLK_e;
  if (screen.current_tab > tab) return SDLK_q;

  const UpgradeOffer& offer = screen.get_offer();
  const bool fits = wanted == Goal::SPELL ? offer.kind == UpgradeOffer::Kind::SPELL
                                          : offer.record && offer.record->id() == POTION;
  const engine::ui::Gui* gui = screen.get_gui();
  const engine::ui::Control* focus = gui ? gui->get_focus_owner() : nullptr;
  const BookButton* action = screen.get_layout().action_button;
  // The entry's offer shows while the entry or the action button has the focus.
  const bool on_offer =
      focus && (focus == action || screen.get_layout().grid_container->is_ancestor_of(focus));
  if (on_offer && fits && offer.enabled && !(focus == action && action->is_disabled())) return SDLK_RETURN;

  // Nothing to have for this balance: try the other wish, or leave.
  refuse(wanted);
  return next_key(screen);
}

void BotShopper::refuse(Goal wish) {
  const Player* mage = live_player();
  if (!mage) return;
  if (wish == Goal::SPELL) points_refused_ = mage->upgrade_points;
  if (wish == Goal::POTION) coins_refused_ = mage->coins;
}

void BotShopper::stroke(int key) {
  if (engine::Input* input = engine::Input::current()) input->push_event(engine::InputEvent::key(key, true));
  held_ = key;
  wait_ = STROKE_FRAMES;
}

}  // namespace game
