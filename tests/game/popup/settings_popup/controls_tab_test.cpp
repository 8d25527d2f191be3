/*
 * Drives the controls tab of the settings screen from a slot's button to the finished binding.
 * Pressing a slot starts a capture, the next pushed event is bound, cancels the capture or raises
 * a conflict, and the result is read from the stored settings, the live input map and the slot's
 * label. The popup is the current scene and the tab lies within it, so both pointers last as long
 * as that scene. An event is sent only after a capture has begun, which the capture helper
 * asserts.
 */
#include "src/popup/settings_popup/controls_tab.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/text/unicode_case.h"
#include "src/core/key_bindings.h"
#include "src/core/settings.h"
#include "src/popup/help_popup/help_popup.h"
#include "src/popup/settings_popup/settings_popup.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

using engine::InputBinding;
using engine::InputEvent;

// The place of an action in the list is also its row in the tab. An unknown name gives the size of
// the list, one past the last row, so callers must pass a listed action.
size_t row_of(const std::string& action) {
  const std::vector<std::string>& actions = key_bindings::actions();
  return size_t(std::find(actions.begin(), actions.end(), action) - actions.begin());
}

class ControlsTabTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // The tables are loaded before the scene is made, so that its texts are there from the start.
    for (const char* table : {"menu.csv", "popups.csv"})
      engine::translations().load_file(std::string(GAME_SOURCE_DIR) + "/assets/i18n/" + table);
    input.attach(tree);
    tree.set_current_scene(engine::instantiate_scene(SettingsPopup::SCENE));
    popup = dynamic_cast<SettingsPopup*>(tree.get_current_scene());
    popup->open();
    // The tab is reached through its button, as a player would, and gets a frame before it is
    // used.
    popup->get_tab_button(SettingsPopup::CONTROLS)->press();
    step();
    tab = popup->get_controls_tab();
  }
  // Presses a slot's button, as a click or Enter on it does.
  void capture(const std::string& action, int slot) {
    tab->get_slot_button(row_of(action), slot)->press();
    step();
    ASSERT_TRUE(tab->get_capture().capturing());
  }
  // Expects a press. The release is a copy with only the pressed flag cleared, so key, place and
  // device match, and both go in before the single step.
  void send(const InputEvent& event) {
    input.push_event(event);
    InputEvent release = event;
    release.pressed = false;
    input.push_event(release);
    step();
  }
  // Reads the settings rather than the tab, so a check does not rely on what the screen shows.
  static ActionBindings stored(const std::string& action) { return key_bindings::stored(settings(), action); }
  std::string slot_text(const std::string& action, int slot) const {
    return tab->get_slot_button(row_of(action), slot)->get_label()->get_text();
  }

  engine::Input input;
  SettingsPopup* popup = nullptr;
  ControlsTab* tab = nullptr;
};

TEST_F(ControlsTabTest, ACapturedKeyIsBoundStoredAndAppliedAtOnce) {
  capture("move_left", 0);
  EXPECT_EQ(slot_text("move_left", 0), "...");
  EXPECT_FALSE(tab->get_prompt()->get_text().empty());
  send(InputEvent::key(SDLK_j, true));
  // An empty slot means that the capture is over.
  EXPECT_FALSE(tab->get_capture().slot());
  // Only slot 0 changes, from the left arrow to J. Slot 1 keeps A, which is bound by its place on
  // the keyboard.
  EXPECT_EQ(stored("move_left").keys,
            (std::vector{InputBinding::key(SDLK_j), InputBinding::physical_key(SDL_SCANCODE_A)}));
  EXPECT_EQ(slot_text("move_left", 0), "J");
  EXPECT_TRUE(input.get_input_map().action_has_event("move_left", InputBinding::key(SDLK_j)));
  EXPECT_FALSE(input.get_input_map().action_has_event("move_left", InputBinding::key(SDLK_LEFT)));
  // The menus keep their own keys.
  EXPECT_TRUE(input.get_input_map().action_has_event("ui_left", InputBinding::key(SDLK_LEFT)));
  EXPECT_TRUE(tab->get_slot_button(row_of("move_left"), 0)->has_focus());
  // Stored in the file, one entry per action.
  EXPECT_EQ(key_bindings::stored(Settings("en"), "move_left"), stored("move_left"));

  // The joypad slot takes a joypad button.
  capture("cast_ultimate", BindingCapture::PAD_SLOT);
  send(InputEvent::joypad_button(0, SDL_CONTROLLER_BUTTON_X, true));
  EXPECT_EQ(stored("cast_ultimate").pad_button, SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(slot_text("cast_ultimate", BindingCapture::PAD_SLOT), "X");
  // An action's own other key trades places with the slot's.
  capture("move_up", 0);
  // The event carries the scan code as well, so it also fits a binding held by place. The slots go
  // from up arrow and W to W and up arrow, with nothing lost.
  send(InputEvent::key(SDLK_w, true, false, SDL_SCANCODE_W));
  EXPECT_EQ(stored("move_up").keys, (std::vector{InputBinding::key(SDLK_w), InputBinding::key(SDLK_UP)}));
}

TEST_F(ControlsTabTest, EscapeAClickOrAPadButtonCancelsACaptureAndTheScreenStays) {
  const InputEvent cancels[] = {InputEvent::key(SDLK_ESCAPE, true), InputEvent::mouse_button(1, true, {2, 2}),
                                InputEvent::joypad_button(0, SDL_CONTROLLER_BUTTON_B, true)};
  for (const InputEvent& event : cancels) {
    // This slot is empty by default and shows a dash, so a cancelling event bound by mistake would
    // be seen in both the label and the stored keys.
    capture("pause", 1);
    send(event);
    EXPECT_FALSE(tab->get_capture().slot()) << int(event.type);
    EXPECT_EQ(stored("pause"), key_bindings::defaults("pause")) << int(event.type);
    // The cancelling event must be used up by the capture: it may neither close the screen nor
    // change the tab.
    EXPECT_TRUE(popup->visible) << int(event.type);
    EXPECT_EQ(popup->current_tab, SettingsPopup::CONTROLS) << int(event.type);
    EXPECT_EQ(slot_text("pause", 1), "-");
  }
}

TEST_F(ControlsTabTest, AKeyOfAnotherActionWaitsForSwapOrCancel) {
  enum Answer { SWAP, CANCEL_BUTTON, ESCAPE };
  // The action and slot are where the capture starts; the holder and its slot are where the event
  // is bound already.
  const struct {
    const char* action;
    int slot;
    InputEvent event;
    const char* holder;
    int holder_slot;
    Answer answer;
  } cases[] = {
      {"move_left", 0, InputEvent::key(SDLK_SPACE, true), "cast_ultimate", 0, SWAP},
      // A key held by its place on the keyboard is held all the same.
      {"cast_ultimate", 0, InputEvent::key(SDLK_a, true, false, SDL_SCANCODE_A), "move_left", 1, SWAP},
      {"pause", BindingCapture::PAD_SLOT, InputEvent::joypad_button(0, SDL_CONTROLLER_BUTTON_Y, true),
       "ui_open_upgrade", BindingCapture::PAD_SLOT, SWAP},
      {"move_left", 0, InputEvent::key(SDLK_SPACE, true), "cast_ultimate", 0, CANCEL_BUTTON},
      {"move_left", 0, InputEvent::key(SDLK_SPACE, true), "cast_ultimate", 0, ESCAPE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " answer " + std::to_string(c.answer));
    // Bindings outlast a case. After the first swap Space belongs to move_left, so without the
    // reset the later Space rows would meet no conflict.
    key_bindings::reset(settings());
    step();
    // Copies taken before the capture, to compare with once the answer has been given.
    const ActionBindings own = stored(c.action), held = stored(c.holder);
    capture(c.action, c.slot);
    send(c.event);
    ASSERT_EQ(tab->get_capture().conflict(), (BindingCapture::Slot{c.holder, c.holder_slot}));
    EXPECT_TRUE(tab->get_swap_button()->visible);
    // With the focus on swap the question can be answered from the keyboard at once.
    EXPECT_TRUE(tab->get_swap_button()->has_focus());
    EXPECT_FALSE(tab->get_reset_button()->visible);
    // The prompt must name the holder in the current language: cast_ultimate is looked up as
    // ACTION_CAST_ULTIMATE.
    EXPECT_NE(tab->get_prompt()->get_text().find(engine::tr("ACTION_" + engine::to_upper(c.holder))),
              std::string::npos);
    EXPECT_EQ(stored(c.action), own) << "nothing changes before the answer";
    if (c.answer == SWAP) {
      tab->get_swap_button()->press();
    } else if (c.answer == CANCEL_BUTTON) {
      tab->get_cancel_button()->press();
    } else {
      send(InputEvent::key(SDLK_ESCAPE, true));
    }
    step();
    EXPECT_FALSE(tab->get_capture().slot());
    EXPECT_TRUE(popup->visible);
    EXPECT_TRUE(tab->get_reset_button()->visible);
    EXPECT_TRUE(tab->get_slot_button(row_of(c.action), c.slot)->has_focus());
    if (c.answer == SWAP) {
      // The holder gets what the slot had before. In the first row Space goes to move_left and the
      // left arrow to cast_ultimate.
      EXPECT_EQ(binding_at(stored(c.holder), c.holder_slot), binding_at(own, c.slot));
      // The new binding is tested against the event itself, so the row need not say whether it is
      // kept by key or by place.
      EXPECT_TRUE(binding_at(stored(c.action), c.slot)->concerns(c.event));
    } else {
      // Both ways of declining must leave the two actions exactly as they were, not just the slots
      // in question.
      EXPECT_EQ(stored(c.action), own);
      EXPECT_EQ(stored(c.holder), held);
    }
  }
}

TEST_F(ControlsTabTest, ResetPutsEveryActionBackInTheFileToo) {
  capture("move_down", 0);
  send(InputEvent::key(SDLK_k, true));
  // After a plain change of move_down, a swap alters two more actions, so the reset has to undo
  // both kinds of change.
  capture("move_left", 0);
  send(InputEvent::key(SDLK_SPACE, true));
  tab->get_swap_button()->press();
  // Makes sure that something differs from the defaults; otherwise the reset would prove nothing.
  ASSERT_NE(stored("cast_ultimate"), key_bindings::defaults("cast_ultimate"));
  tab->get_reset_button()->press();
  // A second settings object, made after the reset, shows what was saved rather than what the live
  // one holds.
  const Settings reread("en");
  for (const std::string& action : key_bindings::actions()) {
    EXPECT_EQ(stored(action), key_bindings::defaults(action)) << action;
    EXPECT_EQ(key_bindings::stored(reread, action), key_bindings::defaults(action)) << action;
  }
  EXPECT_EQ(slot_text("move_down", 0), engine::tr("KEY_DOWN"));
  EXPECT_TRUE(input.get_input_map().action_has_event("move_down", InputBinding::key(SDLK_DOWN)));
}

TEST_F(ControlsTabTest, TheHelpPageNamesTheBoundKeys) {
  // The help page is added once beside the settings and never rebuilt, so its lines must follow
  // each new binding while it is open.
  auto* help = tree.get_root()->add_child(engine::instantiate_scene(HelpPopup::SCENE));
  step();
  // Finds a line by its text key; the table of lines and the labels share their indexes. An
  // unknown key gives an empty string, which fails the checks on how a line starts.
  const auto text = [help](const char* key) {
    for (size_t i = 0; i < HelpPopup::LINES.size(); ++i) {
      if (std::string(HelpPopup::LINES[i].text) == key)
        return static_cast<HelpPopup*>(help)->get_texts()[i]->get_text();
    }
    return std::string();
  };
  // The first keys of the four directions are listed before the slash and the second keys after
  // it.
  EXPECT_TRUE(text("HELP_MOVE").starts_with("Up Left Down Right / WASD,")) << text("HELP_MOVE");
  EXPECT_TRUE(text("HELP_ULTIMATE").starts_with("Space or the A button")) << text("HELP_ULTIMATE");
  capture("cast_ultimate", 1);
  send(InputEvent::key(SDLK_x, true));
  capture("cast_ultimate", BindingCapture::PAD_SLOT);
  send(InputEvent::joypad_button(0, SDL_CONTROLLER_BUTTON_X, true));
  // Slot 1 of move_left is the A in WASD, so binding J there turns the group into WJSD and leaves
  // the arrows alone.
  capture("move_left", 1);
  send(InputEvent::key(SDLK_j, true));
  EXPECT_TRUE(text("HELP_ULTIMATE").starts_with("Space / X or the X button")) << text("HELP_ULTIMATE");
  EXPECT_TRUE(text("HELP_MOVE").starts_with("Up Left Down Right / WJSD,")) << text("HELP_MOVE");
  // Nothing was bound to pause, so its line must still name the default key and button.
  EXPECT_TRUE(text("HELP_PAUSE").starts_with("Escape or the Start button")) << text("HELP_PAUSE");
}

}  // namespace
}  // namespace game::test
