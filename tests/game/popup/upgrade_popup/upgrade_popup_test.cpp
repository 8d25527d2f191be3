/*
 * Plays through the upgrade screen of a small run: buying attributes, spells, items and
 * consumables, moving between tabs and entries, and opening after a level-up. A test usually sets
 * points or coins straight on the player, focuses an entry so that the screen works out an offer
 * for it, buys, and compares the player with the next offer. Some limits are checked on
 * UpgradeOffer directly, without the screen. Timed behaviour is counted in frames, at 60 to the
 * second.
 */
#include "src/popup/upgrade_popup/upgrade_popup.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "src/components/slot_bars/spell_slots.h"
#include "src/components/stats/stats.h"
#include "src/core/entities.h"
#include "src/core/settings.h"
#include "src/player/base_caster.h"
#include "tests/game/popup/upgrade_popup/upgrade_fixture.h"

namespace game::test {
namespace {

// Adds lookups of what the player owns. They take short ids such as "light_ball", while entries on
// the screen go by the full id, "spell_light_ball".
class UpgradePopupTest : public UpgradeFixture {
 protected:
  // A spell that is not learned, or whose caster has no data yet, counts as level 0, so tests can
  // compare levels without checking for null first.
  int spell_level(const std::string& id) const {
    const BaseCaster* caster = player->get_spell(id);
    return caster && caster->data ? caster->data->level() : 0;
  }
  // Gives 0 for an item the player does not own, in the same way as spell_level.
  int item_level(const std::string& id) const {
    const auto record = player->get_item(id);
    return record ? record->level() : 0;
  }
};

TEST_F(UpgradePopupTest, AttributePointsCostOnePointEachAndKeepTheScreenOpen) {
  screen->open();
  screen->_set_active_tab(UpgradePopup::STATS);
  UpgradeLayout& layout = screen->get_layout();
  // The fixture starts the player without points, so no row may be pressed yet.
  for (const AttributeRow* row : layout.attribute_rows) EXPECT_TRUE(row->get_button()->is_disabled());

  player->upgrade_points = 1;
  // The point was written straight to the player, so the tab is set again to make the rows take
  // the new count into account.
  screen->_set_active_tab(UpgradePopup::STATS);
  const double strength = player->stats->get_raw_value(StatKey::strength);
  layout.attribute_rows[0]->get_button()->press();
  EXPECT_EQ(player->upgrade_points, 0);
  // One point is worth exactly 1.0 of the raw value, and the check on vitality shows that only the
  // pressed row's attribute gained.
  EXPECT_EQ(player->stats->get_raw_value(StatKey::strength), strength + 1.0);
  EXPECT_EQ(player->stats->get_raw_value(StatKey::vitality), 0.0);
  for (const AttributeRow* row : layout.attribute_rows) EXPECT_TRUE(row->get_button()->is_disabled());
  // Spending the last point on an attribute leaves the screen open and the game paused, whereas a
  // spell bought with the last point closes it.
  EXPECT_TRUE(screen->is_visible_in_tree());
  EXPECT_TRUE(tree.is_paused());
}

TEST_F(UpgradePopupTest, SpellsAreLearnedAndRaisedWithPointsAndTheLastPointCloses) {
  // Enough for learning at 10 and one upgrade at 10, with 5 left over, which is too little for a
  // third purchase.
  player->upgrade_points = 25;
  // Kept as a copy: the reference focus() returns leads to the screen's current offer, which
  // changes with a purchase.
  UpgradeOffer offer = focus(UpgradePopup::SPELLS, "spell_light_ball");
  EXPECT_EQ(offer.action, "LEARN");
  EXPECT_EQ(offer.price, 10);
  ASSERT_TRUE(offer.enabled);
  // Finds the entry anew on every call, so no pointer is kept across purchases. The entry is the
  // inner book button; the level is held by the LevelButton around it.
  const auto pips = [this] { return static_cast<LevelButton*>(entry("spell_light_ball")->get_parent()); };
  const std::string top = "/" + std::to_string(UpgradeOffer::top_level(*offer.record));
  // Not owned: no level yet.
  EXPECT_EQ(pips()->get_current_level(), 0);
  // With a top level of 5 the title has to end in " 0/5".
  EXPECT_TRUE(offer.title.ends_with(" 0" + top)) << offer.title;

  // Pressing the entry hands the focus to the action button, which buys.
  entry("spell_light_ball")->press();
  EXPECT_TRUE(screen->get_layout().action_button->has_focus());
  buy();
  EXPECT_EQ(player->upgrade_points, 15);
  EXPECT_EQ(spell_level("light_ball"), 1);
  EXPECT_EQ(screen->get_offer().action, "UPGRADE");
  EXPECT_EQ(pips()->get_current_level(), 1);
  EXPECT_TRUE(screen->get_offer().title.ends_with(" 1" + top)) << screen->get_offer().title;
  buy();
  EXPECT_EQ(player->upgrade_points, 5);
  EXPECT_EQ(spell_level("light_ball"), 2);
  // Short of points: the action closes and the focus is back on the entry.
  EXPECT_TRUE(screen->get_layout().action_button->is_disabled());
  EXPECT_TRUE(entry("spell_light_ball")->has_focus());
  EXPECT_EQ(pips()->get_current_level(), 2);
  step();
  // Two purchases so far, so two toasts.
  EXPECT_EQ(global().hud_toast_container->get_child_count(), 2u);

  // The purchase that spends the last point ends the visit and the pause.
  player->upgrade_points = 10;
  focus(UpgradePopup::SPELLS, "spell_light_ball");
  buy();
  EXPECT_EQ(player->upgrade_points, 0);
  EXPECT_FALSE(screen->is_visible_in_tree());
  EXPECT_FALSE(tree.is_paused());
}

TEST_F(UpgradePopupTest, ASpellAtItsTopLevelIsNoLongerOffered) {
  // Plenty of points, so a refusal can only come from the level.
  player->upgrade_points = 99;
  player->add_spell("light_ball");
  player->upgrade_spell("light_ball", 5);
  screen->open();
  screen->_set_active_tab(UpgradePopup::SPELLS);
  EXPECT_TRUE(entry("spell_light_ball")->is_disabled());
  const UpgradeOffer offer = UpgradeOffer::spell(*player, entities().get_spells_data()[0]);
  EXPECT_TRUE(offer.owned);
  EXPECT_FALSE(offer.enabled);
  EXPECT_EQ(offer.title, "Light ball 5/5");
}

TEST_F(UpgradePopupTest, FullAutocastSlotsRefuseANewSpellButNotAFreeUltimateSlot) {
  player->upgrade_points = 99;
  const auto& catalogue = entities().get_spells_data();
  ASSERT_GE(catalogue.size(), 5u);
  // Four learned spells fill the autocast slots. The fifth still reads "LEARN", as it is not
  // owned, but cannot be bought in spite of the 99 points.
  for (size_t i = 0; i < 4; ++i) player->add_spell(Entities::short_id(catalogue[i]->id()));
  step();  // the casters take their slots
  const UpgradeOffer fifth = UpgradeOffer::spell(*player, catalogue[4]);
  EXPECT_EQ(fifth.action, "LEARN");
  EXPECT_FALSE(fifth.enabled);

  // A record made up for this test, so the ultimate slot can be tried without depending on the
  // catalogue.
  const auto ultimate = std::make_shared<SpellData>(engine::Value{{"id", "spell_test_ultimate"},
                                                                  {"type", "ULTIMATE"},
                                                                  {"cost", 10},
                                                                  {"level", 1},
                                                                  {"label", "TEST"},
                                                                  {"description", "TEST"},
                                                                  {"icon", "assets/icons/items/magnet.png"},
                                                                  {"upgrades", {{{"cost", 20}}}}});
  // On the screen, the hint names the ultimate's input by its picture, between its two parts.
  screen->spells.push_back(ultimate);
  EXPECT_TRUE(focus(UpgradePopup::SPELLS, "spell_test_ultimate").enabled);
  const UpgradeLayout& layout = screen->get_layout();
  EXPECT_EQ(layout.spell_type_label->get_text(), "Ultimate: press");
  EXPECT_EQ(layout.spell_type_tail->get_text(), "to cast");
  EXPECT_TRUE(layout.input_icon->visible);
  // Fills the ultimate slot through the HUD's bar, without a purchase. The same offer is then
  // refused, so the bar's state decides and not the price.
  static_cast<SpellSlots*>(global().hud_spell_slots.get())->add_spell(*ultimate);
  EXPECT_FALSE(UpgradeOffer::spell(*player, ultimate).enabled);
}

TEST_F(UpgradePopupTest, ItemsCostTheirPriceThenThePriceOfTheNextLevel) {
  // The arcane tome: 40 coins, then 50, 70 and 100 for levels 2 to 4.
  player->coins = 1000;
  struct Step {
    int coins_after;
    int level_after;
    int next_price;
  };
  // Traced from 1000 coins: 1000 - 40 = 960, 960 - 50 = 910, 910 - 70 = 840, 840 - 100 = 740. The
  // last next_price repeats 100 because no fifth level follows.
  const Step steps[] = {{960, 1, 50}, {910, 2, 70}, {840, 3, 100}, {740, 4, 100}};
  EXPECT_EQ(focus(UpgradePopup::ITEMS, "item_arcane_tome").price, 40);
  for (const Step& s : steps) {
    buy();
    EXPECT_EQ(player->coins, s.coins_after);
    EXPECT_EQ(item_level("arcane_tome"), s.level_after);
    EXPECT_EQ(screen->get_offer().price, s.next_price) << "at level " << s.level_after;
    EXPECT_EQ(screen->get_offer().action, "UPGRADE");
  }
  // At the top level the price stays the last one paid, and nothing more is offered.
  EXPECT_FALSE(screen->get_offer().enabled);
  EXPECT_TRUE(entry("item_arcane_tome")->is_disabled());
  EXPECT_TRUE(screen->is_visible_in_tree());
}

TEST_F(UpgradePopupTest, ItemsAreRefusedWhenShortOfCoinsOrWhenTheBarIsFull) {
  // One coin short of the tome's price of 40.
  player->coins = 39;
  EXPECT_FALSE(focus(UpgradePopup::ITEMS, "item_arcane_tome").enabled);
  player->coins = 100000;
  const auto& catalogue = entities().get_items_data();
  ASSERT_GE(catalogue.size(), 6u);
  // Five different items fill the bar. With this many coins, only the full bar can refuse the
  // sixth.
  for (size_t i = 0; i < 5; ++i) player->add_item(Entities::short_id(catalogue[i]->id()));
  const UpgradeOffer sixth = UpgradeOffer::item(*player, catalogue[5]);
  EXPECT_EQ(sixth.action, "BUY");
  EXPECT_FALSE(sixth.enabled);
  EXPECT_TRUE(UpgradeOffer::item(*player, catalogue[0]).enabled);  // an owned one still levels
}

TEST_F(UpgradePopupTest, ConsumablesAreRefusedWhileTheyCannotTakeEffect) {
  player->coins = 1000;
  // Stone skin does not stack: once in effect it is not sold again.
  EXPECT_TRUE(focus(UpgradePopup::CONSUMABLE, "consumable_potion_of_stone_skin").enabled);
  buy();
  // The cost is read from the game's data, so a change of price does not break the test.
  EXPECT_EQ(player->coins,
            1000 - int(entities().create_consumable_data("potion_of_stone_skin")->number("cost")));
  EXPECT_FALSE(screen->get_offer().enabled);

  // Power stacks up to three.
  focus(UpgradePopup::CONSUMABLE, "consumable_potion_of_power");
  // The offer is checked before each purchase: stacks 1 to 3 have to be on sale, and only after
  // the third is it withdrawn.
  for (int stack = 1; stack <= 3; ++stack) {
    ASSERT_TRUE(screen->get_offer().enabled) << stack;
    buy();
  }
  EXPECT_FALSE(screen->get_offer().enabled);

  // Healing is not sold at full health.
  EXPECT_FALSE(focus(UpgradePopup::CONSUMABLE, "consumable_potion_of_healing").enabled);
  // One health point below the maximum is enough to put healing on sale; with the coins gone it is
  // refused again for its price.
  player->stats->set_current_health(player->stats->get_max_health() - 1.0);
  EXPECT_TRUE(focus(UpgradePopup::CONSUMABLE, "consumable_potion_of_healing").enabled);
  player->coins = 0;
  EXPECT_FALSE(focus(UpgradePopup::CONSUMABLE, "consumable_potion_of_healing").enabled);
}

TEST_F(UpgradePopupTest, TheSelectActionsSwitchTabsWithoutWrappingAround) {
  const auto press = [&](int key) {
    input.push_event(engine::InputEvent::key(key, true));
    input.push_event(engine::InputEvent::key(key, false));
    step();
  };
  screen->open();
  screen->_set_active_tab(UpgradePopup::CONSUMABLE);
  // Consumables are the last tab, so E changes nothing here, just as Q changes nothing on stats,
  // the first.
  press('e');
  EXPECT_EQ(screen->current_tab, UpgradePopup::CONSUMABLE);
  press('q');
  EXPECT_EQ(screen->current_tab, UpgradePopup::ITEMS);
  screen->_set_active_tab(UpgradePopup::STATS);
  press('q');
  EXPECT_EQ(screen->current_tab, UpgradePopup::STATS);
  press('e');
  EXPECT_EQ(screen->current_tab, UpgradePopup::SPELLS);
}

TEST_F(UpgradePopupTest, KeysWalkTheGridAndReachTheActionButton) {
  player->upgrade_points = 25;
  const auto press = [&](int key) {
    input.push_event(engine::InputEvent::key(key, true));
    input.push_event(engine::InputEvent::key(key, false));
    step();
  };
  screen->open();
  step();
  const auto& catalogue = entities().get_spells_data();
  // Opening the screen puts the focus on the first spell.
  EXPECT_TRUE(entry(catalogue[0]->id())->has_focus());
  press(SDLK_RIGHT);
  EXPECT_TRUE(entry(catalogue[1]->id())->has_focus());
  // Moving the focus is enough to select an entry; it needs no press.
  EXPECT_EQ(screen->selected_data->id(), catalogue[1]->id());
  // The first Return only moves the focus from the entry to the action button, and the second one
  // buys.
  press(SDLK_RETURN);
  EXPECT_TRUE(screen->get_layout().action_button->has_focus());
  press(SDLK_RETURN);
  EXPECT_EQ(spell_level(Entities::short_id(catalogue[1]->id())), 1);
  // Up has to leave the action button for some control within the screen. Which one is left open,
  // so the layout may change.
  press(SDLK_UP);
  const engine::ui::Control* focus = gui->get_focus_owner();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(screen->is_ancestor_of(focus));
  EXPECT_NE(focus, screen->get_layout().action_button);
}

TEST_F(UpgradePopupTest, LevelUpsOpenTheScreenOnceAfterAShortWait) {
  // Leaves another tab behind, so that the last check proves an automatic opening goes to spells.
  screen->current_tab = UpgradePopup::ITEMS;
  global().player_level_changed.emit();
  step(10);
  // The second level-up comes 10 frames into the wait and starts it over. Counted from the first
  // signal, the screen would already be open at the check two frames before the delay ends.
  global().player_level_changed.emit();
  step(int(UpgradePopup::OPEN_DELAY * 60) - 2);
  EXPECT_FALSE(screen->is_visible_in_tree());
  step(4);
  EXPECT_TRUE(screen->is_visible_in_tree());
  EXPECT_TRUE(tree.is_paused());
  EXPECT_EQ(screen->current_tab, UpgradePopup::SPELLS);
}

TEST_F(UpgradePopupTest, NoAutomaticOpeningWhenTheSettingIsOffOrAnotherScreenPaused) {
  settings().set_auto_open_upgrade_popup(false);
  global().player_level_changed.emit();
  // Five frames past the delay, so a screen that was going to open would have done so.
  step(int(UpgradePopup::OPEN_DELAY * 60) + 5);
  EXPECT_FALSE(screen->is_visible_in_tree());

  // Due while another screen holds the pause: dropped, not postponed.
  settings().set_auto_open_upgrade_popup(true);
  global().player_level_changed.emit();
  // Paused after the signal but before the delay is over, so the opening falls due during the
  // pause. The second full wait, after the pause has ended, shows that it does not come later.
  global().set_paused(true);
  step(int(UpgradePopup::OPEN_DELAY * 60) + 5);
  global().set_paused(false);
  step(int(UpgradePopup::OPEN_DELAY * 60) + 5);
  EXPECT_FALSE(screen->is_visible_in_tree());
}

}  // namespace
}  // namespace game::test
