// The chest screen: its phases and their timing, the reel's roll and how input cuts
// it short, the reward given once and for free, and the pause around it all.

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/i18n/translation.h"
#include "src/core/entities.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "tests/game/popup/chest_popup/chest_fixture.h"

namespace game::test {
namespace {

using Phase = ChestPopup::Phase;

// The tests drive the screen from outside, by the chest_collected signal, input events and frames,
// and then read its phase and its effect on the player.
class ChestPopupTest : public ChestFixture {
 protected:
  // Makes the catalogue hold just one reward, so the reel must stop on it.
  void only_reward(const std::shared_ptr<DataRecord>& record) {
    // All three lists are emptied first, then the record goes into the one that matches its real
    // type, as the other casts give null. The lists stay that way for later chests until the next
    // call.
    popup->spells.clear();
    popup->items.clear();
    popup->consumables.clear();
    if (auto spell = std::dynamic_pointer_cast<SpellData>(record)) popup->spells.push_back(spell);
    if (auto item = std::dynamic_pointer_cast<ItemData>(record)) popup->items.push_back(item);
    if (auto consumable = std::dynamic_pointer_cast<ConsumableData>(record))
      popup->consumables.push_back(consumable);
  }
  // Opens a chest and runs it to its close.
  void take_chest() {
    // Each chest needs a full run to CLOSED before its reward is checked. A failed assertion here
    // ends only this helper, not the test that called it.
    global().chest_collected.emit();
    ASSERT_GE(step_until(Phase::CLOSED), 0);
  }
  // Frames of the roll until the reel has stopped, with `press` run before a frame.
  int roll_ticks(const std::function<void(int)>& press = {}) {
    // `press` gets the index of the frame about to run, from 0. The count leaves out the frame in
    // which the phase became ROLLING, and the cap of 1000 keeps a reel that never stops from
    // hanging the test.
    int ticks = 0;
    while (popup->get_phase() == Phase::ROLLING && ticks < 1000) {
      if (press) press(ticks);
      step();
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(ChestPopupTest, AChestPausesTheRunUntilTheScreenHasClosedByItself) {
  EXPECT_FALSE(popup->is_visible_in_tree());
  global().chest_collected.emit();
  EXPECT_TRUE(tree.is_paused());
  EXPECT_TRUE(popup->is_visible_in_tree());
  EXPECT_EQ(popup->get_phase(), Phase::OPENING);
  EXPECT_FALSE(popup->get_layout().slot_container->visible);
  EXPECT_FALSE(popup->is_physics_processing());

  // 0.2 s to the chest's animation, which ends by raising the window, then 0.3 s.
  const int to_rising = step_until(Phase::RISING);
  // Only a lower bound, since the chest's animation adds its own length to the delay.
  EXPECT_GT(to_rising, int(ChestPopup::OPEN_DELAY * 60));
  EXPECT_TRUE(popup->get_layout().slot_container->visible);
  EXPECT_LT(popup->get_layout().slot_container->scale.x, 1.0f);
  const int to_rolling = step_until(Phase::ROLLING);
  // Seconds times 60 gives frames; the tolerance of 2 allows for a phase change being seen only at
  // the end of a whole frame.
  EXPECT_NEAR(to_rolling, (ChestPopup::RISE_TIME + ChestPopup::ROLL_DELAY) * 60, 2);
  EXPECT_EQ(popup->get_layout().slot_container->scale, engine::Vec2(1.0f, 1.0f));
  const engine::ui::Control* chest = popup->get_node_as<engine::ui::Control>("chest_container");
  EXPECT_EQ(popup->get_layout().slot_container->get_position(),
            chest->get_position() + ChestPopup::WINDOW_OFFSET);
  EXPECT_TRUE(popup->is_physics_processing());
  EXPECT_TRUE(tree.is_paused());

  roll_ticks();
  EXPECT_EQ(popup->get_phase(), Phase::FOUND);
  // Physics processing is checked one frame after the reel stops. That frame is already part of
  // FOUND_TIME, so the wait measured below comes out one shorter, within its tolerance.
  step();
  EXPECT_FALSE(popup->is_physics_processing());
  EXPECT_TRUE(tree.is_paused());
  EXPECT_NEAR(step_until(Phase::CLOSED), ChestPopup::FOUND_TIME * 60, 2);
  EXPECT_FALSE(tree.is_paused());
  EXPECT_FALSE(popup->is_visible_in_tree());
  EXPECT_FALSE(popup->get_layout().slot_container->visible);
}

TEST_F(ChestPopupTest, TheReelStopsOnTheIconNearestTheMiddleAfterItsTravel) {
  global().chest_collected.emit();
  step_until(Phase::ROLLING);
  ASSERT_GE(popup->nodes.size(), 5u);
  EXPECT_DOUBLE_EQ(popup->step_vel, 5.0);
  EXPECT_DOUBLE_EQ(popup->steps_count, 400.0);
  // The first move comes in the frame the roll begins: 81 moves of 5 pixels, and
  // the stop on the 82nd tick.
  EXPECT_DOUBLE_EQ(popup->step_current, 5.0);
  // roll_ticks() starts after the frame that made the first move, so it counts 81 and the added 1
  // makes 82.
  EXPECT_EQ(1 + roll_ticks(), 82);
  // 80 moves of 5 reach 400 exactly and the reel still moves once more, to 405; the tick that
  // stops it moves nothing.
  EXPECT_DOUBLE_EQ(popup->step_current, 405.0);
  int shown = 0;
  // Entries of `nodes` and `data` pair up by index, so the one icon left visible must belong to
  // the record that was found, and it must rest exactly in the middle, at y 0.
  for (size_t i = 0; i < popup->nodes.size(); ++i) {
    if (!popup->nodes[i]->visible) continue;
    ++shown;
    EXPECT_EQ(popup->nodes[i]->get_position().y, 0.0f);
    EXPECT_EQ(popup->data[i], popup->get_found());
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(ChestPopupTest, AnyPressDuringTheRollEndsItOnTheSecondTickAfter) {
  struct Case {
    const char* name;
    engine::InputEvent event;
  } cases[] = {
      {"key", engine::InputEvent::key(SDLK_SPACE, true)},
      {"key release", engine::InputEvent::key(SDLK_a, false)},
      {"mouse button", engine::InputEvent::mouse_button(engine::MOUSE_BUTTON_LEFT, true, {10, 10})},
      {"joypad button", engine::InputEvent::joypad_button(0, engine::JOY_BUTTON_A, true)},
      {"touch", engine::InputEvent::screen_touch(0, true, {10, 10})},
  };
  for (const Case& c : cases) {
    // Each case opens a chest of its own, and the last line of the loop waits for it to close; a
    // chest collected while the screen is open would only wait its turn.
    global().chest_collected.emit();
    // Presses before the reel rolls change nothing.
    for (int i = 0; i < 3; ++i) {
      input.push_event(c.event);
      step();
    }
    step_until(Phase::ROLLING);
    // Still the normal speed, so the three earlier presses were not saved up for the roll.
    EXPECT_DOUBLE_EQ(popup->step_vel, 5.0) << c.name;
    const int ticks = roll_ticks([&](int tick) {
      if (tick == 10) input.push_event(c.event);
    });
    // The event is pushed before the frame with index 10, which is the eleventh; the roll ends
    // with the twelfth, far short of its full length.
    EXPECT_EQ(ticks, 12) << c.name;
    // Nor do presses after it stopped.
    const std::shared_ptr<DataRecord> found = popup->get_found();
    input.push_event(c.event);
    step();
    EXPECT_EQ(popup->get_phase(), Phase::FOUND) << c.name;
    EXPECT_EQ(popup->get_found(), found) << c.name;
    ASSERT_GE(step_until(Phase::CLOSED), 0) << c.name;
  }
}

TEST_F(ChestPopupTest, TheGameDoesNotSeeKeysWhileTheScreenIsOpen) {
  int unhandled = 0;
  engine::ScopedConnection seen =
      input.unhandled_input.connect([&](const engine::InputEvent&) { ++unhandled; });
  global().chest_collected.emit();
  input.push_event(engine::InputEvent::key(SDLK_u, true));
  step();
  EXPECT_EQ(unhandled, 0);
  step_until(Phase::CLOSED);
  // The same key now gets through, which shows that the zero above was the screen's doing and not
  // a listener that hears nothing.
  input.push_event(engine::InputEvent::key(SDLK_u, true));
  step();
  EXPECT_EQ(unhandled, 1);
}

TEST_F(ChestPopupTest, ASpellIsLearnedThenRaisedOneLevelForFree) {
  const auto& light_ball = entities().create_spell_data("light_ball");
  only_reward(light_ball);
  // Both purses are filled so that any charge for the reward would show in the checks at the end.
  player->coins = 40;
  player->upgrade_points = 20;
  const std::string label = engine::tr(light_ball->text("label"));

  take_chest();
  ASSERT_NE(player->get_spell("light_ball"), nullptr);
  EXPECT_EQ(player->get_spell("light_ball")->data->level(), 1);
  step();
  EXPECT_EQ(toasts(), std::vector<std::string>{engine::tr("ADDED") + ": " + label});

  // The catalogue still holds only this spell, now learned at level 1, so the second chest can
  // only raise it. The player's list must keep a single entry.
  take_chest();
  step(30);
  EXPECT_EQ(player->get_spell("light_ball")->data->level(), 2);
  EXPECT_EQ(player->spells.size(), 1u);
  // Toasts of the first chest may still be on screen, so only the newest is compared.
  EXPECT_EQ(toasts().back(), engine::tr("UPGRADED") + ": " + label);
  EXPECT_EQ(player->coins, 40);
  EXPECT_EQ(player->upgrade_points, 20);
}

TEST_F(ChestPopupTest, AnItemIsBoughtThenRaisedAndAConsumableTakenEachOnce) {
  const auto magnet = entities().create_item_data("magnet");
  only_reward(magnet);
  take_chest();
  ASSERT_NE(player->get_item("magnet"), nullptr);
  EXPECT_EQ(player->get_item("magnet")->level(), 1);
  take_chest();
  step(30);
  EXPECT_EQ(player->get_item("magnet")->level(), 2);
  // The expected text is formatted from the record that was put into the catalogue, so the toast
  // must announce that same reward.
  EXPECT_EQ(toasts().back(), magnet->format_toast_used(data_formatter()));

  const auto potion = entities().create_consumable_data("potion_of_power");
  only_reward(potion);
  take_chest();
  step(30);
  ASSERT_NE(player->get_item("consumable_potion_of_power"), nullptr);
  // The consumable sits among the player's items under its full id; a stack of 1 shows that one
  // chest gave it just once.
  EXPECT_EQ(
      static_cast<ConsumableData&>(*player->get_item("consumable_potion_of_power")).current_stack_length(),
      1);
  EXPECT_EQ(toasts().back(), potion->format_toast_used(data_formatter()));
}

TEST_F(ChestPopupTest, TwoChestsTakenAtOnceOpenOneAfterTheOther) {
  only_reward(entities().create_spell_data("light_ball"));
  std::vector<bool> paused;
  global().game_paused_changed.connect([&](bool value) { paused.push_back(value); });
  global().chest_collected.emit();
  global().chest_collected.emit();
  step(600);
  // The pause must be lifted between the two chests. If the second had been dropped or merged into
  // the first, the list would end after its first two values.
  EXPECT_EQ(paused, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(popup->get_phase(), Phase::CLOSED);
  EXPECT_EQ(player->get_spell("light_ball")->data->level(), 2);
}

}  // namespace
}  // namespace game::test
