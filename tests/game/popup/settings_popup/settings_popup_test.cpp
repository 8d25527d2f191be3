/*
 * Drives the settings popup as the current scene of a test tree and checks what it shows, stores
 * and applies. The tests put the popup on the tree, open it and run a frame, then act on it
 * through its controls, its handlers or queued input events. Results are read in up to three
 * places: the popup itself, the shared settings(), and the test platform, which records fullscreen
 * and the audio buses. Where a value has to survive a restart, a second Settings object is built
 * and asked for it.
 */
#include "src/popup/settings_popup/settings_popup.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "src/core/settings.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

using engine::ui::CheckButton;

// Adds an input of its own to the HUD fixture and attaches it to the tree, so that queued events
// travel to the popup as they would in the game.
class SettingsPopupTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // Loaded before a popup is built: the tests compare real translations such as "Sonido" and
    // "Volver", not the keys.
    engine::translations().load_file(std::string(GAME_SOURCE_DIR) + "/assets/i18n/menu.csv");
    input.attach(tree);
  }
  // The cast is not checked, so the scene named by SettingsPopup::SCENE has to be a SettingsPopup.
  // The frame after open() runs before the tests read focus or visibility. Calling this twice in
  // one test makes a new popup the current scene, so go on with the pointer returned last.
  SettingsPopup* start_popup() {
    tree.set_current_scene(engine::instantiate_scene(SettingsPopup::SCENE));
    auto* popup = dynamic_cast<SettingsPopup*>(tree.get_current_scene());
    popup->open();
    step();
    return popup;
  }
  // Queues the press and the release together and then runs one frame, so one call is one complete
  // tap and no key stays held for the next call.
  void press_key(int keycode, int scancode = 0) {
    input.push_event(engine::InputEvent::key(keycode, true, false, scancode));
    input.push_event(engine::InputEvent::key(keycode, false, false, scancode));
    step();
  }
  void press_pad(int button) {
    input.push_event(engine::InputEvent::joypad_button(0, button, true));
    input.push_event(engine::InputEvent::joypad_button(0, button, false));
    step();
  }
  // The guid is the part that gets stored and listed; the device number only tells connected pads
  // apart. Pass mapped as false for a pad the popup should leave out.
  static engine::JoypadInfo joypad(int device, const char* guid, bool mapped) {
    return {.device = device, .name = std::string("Pad ") + guid, .guid = guid, .has_mapping = mapped};
  }

  engine::Input input;
};

TEST_F(SettingsPopupTest, EverySwitchIsStoredAndWrittenAtOnce) {
  SettingsPopup* popup = start_popup();
  const struct {
    CheckButton* control;
    bool (Settings::*stored)() const;
  } switches[] = {
      {popup->get_particle_effect_control(), &Settings::get_particle_effect},
      {popup->get_floating_text_control(), &Settings::get_floating_text},
      {popup->get_fullscreen_control(), &Settings::get_fullscreen},
      {popup->get_auto_open_upgrade_popup_control(), &Settings::get_auto_open_upgrade_popup},
  };
  // The switches have to start on, so that a single press turns them off. The member pointer is
  // then read twice: from the live settings, and from a new Settings object that can only know the
  // value if the press also wrote it out.
  for (const auto& [control, stored] : switches) {
    ASSERT_TRUE(control->is_pressed()) << control->get_name();
    control->press();
    EXPECT_FALSE((settings().*stored)()) << control->get_name();
    EXPECT_FALSE((Settings("en").*stored)()) << control->get_name();
  }
  // Applied by the hub at once.
  EXPECT_FALSE(platform.fullscreen);
}

TEST_F(SettingsPopupTest, VolumesMuteTheirBusAtTheBottomOfTheSlider) {
  SettingsPopup* popup = start_popup();
  // The bottom of the slider, -40, mutes the bus instead of merely making it quiet. Moving up to
  // -20 has to lift the mute as well as set the level.
  popup->get_music_volume_control()->set_value(-40.0);
  EXPECT_TRUE(platform.bus_mute["Music"]);
  popup->get_music_volume_control()->set_value(-20.0);
  EXPECT_FALSE(platform.bus_mute["Music"]);
  EXPECT_EQ(platform.bus_db["Music"], -20.0);
  popup->get_sfx_volume_control()->set_value(-40.0);
  EXPECT_TRUE(platform.bus_mute["SFX"]);
  // Music was last left at -20 and the effects at the bottom, so the stored state has to show one
  // volume and one mute.
  const Settings reread("en");
  EXPECT_EQ(reread.get_music_volume(), -20.0);
  EXPECT_TRUE(reread.has_sfx_muted());
}

TEST_F(SettingsPopupTest, TheLanguageListNamesEachLanguageAndSwitchesTheTexts) {
  SettingsPopup* popup = start_popup();
  engine::ui::OptionButton* list = popup->get_language_control();
  // The order matters: a position in locales is also the position in the list, and the handler
  // below is given that position.
  ASSERT_EQ(popup->locales, (std::vector<std::string>{"de", "en", "es", "fr", "ja", "pt_BR", "ru"}));
  // Each in its own language, upper-cased for the list.
  const char* names[] = {"DEUTSCH", "ENGLISH", "ESPAÑOL", "FRANÇAIS", "日本語", "PORTUGUÊS (BRASIL)",
                         "РУССКИЙ"};
  for (int i = 0; i < int(std::size(names)); ++i) EXPECT_EQ(list->get_item_text(i), names[i]);
  // Position 1 is "en", the language in use when the popup starts.
  EXPECT_EQ(list->get_selected(), 1);
  // Position 2 is "es". The handler is called directly, and the labels of the popup that is
  // already open have to change without opening it again.
  popup->_on_language_control_item_selected(2);
  EXPECT_EQ(Settings("en").get_language(), "es");
  EXPECT_EQ(popup->get_tab_button(SettingsPopup::AUDIO)->get_label()->get_text(), "Sonido");
  EXPECT_EQ(popup->get_back_button()->get_label()->get_text(), "Volver");

  // A stored language the game has no texts for selects nothing.
  settings().set_language("pt");
  // The match is on the whole code: "pt" does not fall back to "pt_BR", so the result is -1 and
  // not 5.
  EXPECT_EQ(start_popup()->get_language_control()->get_selected(), -1);
}

TEST_F(SettingsPopupTest, OpensOnTheGeneralTabWithTheFocusOnBack) {
  SettingsPopup* popup = start_popup();
  // Focus starts on back and not on the first control of the tab, unlike after a tab press further
  // down.
  EXPECT_TRUE(popup->get_back_button()->has_focus());
  EXPECT_TRUE(popup->get_tab_container(SettingsPopup::GENERAL)->visible);
  // Down from the last control reaches back, and up from back returns to it.
  EXPECT_EQ(popup->get_language_control()->get_focus_neighbour(engine::ui::SIDE_BOTTOM),
            popup->get_back_button());
  EXPECT_EQ(popup->get_back_button()->get_focus_neighbour(engine::ui::SIDE_TOP),
            popup->get_language_control());

  // Pressing a tab button moves the focus into the tab, to its first control, and hides the
  // container shown before.
  popup->get_tab_button(SettingsPopup::AUDIO)->press();
  EXPECT_TRUE(popup->get_music_volume_control()->has_focus());
  EXPECT_FALSE(popup->get_tab_container(SettingsPopup::GENERAL)->visible);
  popup->get_back_button()->press();
  EXPECT_FALSE(popup->visible);
  // The popup was closed on the audio tab. Opening it again has to reset the tab, the focus and
  // both containers, not just make the popup visible.
  popup->open();
  EXPECT_EQ(popup->current_tab, SettingsPopup::GENERAL);
  EXPECT_TRUE(popup->get_back_button()->has_focus());
  EXPECT_TRUE(popup->get_tab_container(SettingsPopup::GENERAL)->visible);
  EXPECT_FALSE(popup->get_tab_container(SettingsPopup::AUDIO)->visible);
}

TEST_F(SettingsPopupTest, NextAndPreviousSwitchTabsWithoutWrappingRound) {
  SettingsPopup* popup = start_popup();
  // Q goes to the previous tab. General is the first one, so the press changes nothing.
  press_key(SDLK_q);
  EXPECT_EQ(popup->current_tab, SettingsPopup::GENERAL);
  press_key(SDLK_e);
  EXPECT_EQ(popup->current_tab, SettingsPopup::AUDIO);
  // Three presses from audio, though only two tabs follow it: controller, then controls, and the
  // third press is ignored.
  press_key(SDLK_e);
  press_key(SDLK_e);
  press_key(SDLK_e);
  EXPECT_EQ(popup->current_tab, SettingsPopup::CONTROLS);
  // Two steps back from controls lead through controller to audio. If the surplus press above had
  // been saved up or had wrapped round, this would end on another tab.
  press_key(SDLK_q);
  press_key(SDLK_q);
  EXPECT_EQ(popup->current_tab, SettingsPopup::AUDIO);
  EXPECT_EQ(popup->get_tab_button(SettingsPopup::AUDIO)->get_bg_color(), popup->tab_active_color);
  EXPECT_EQ(popup->get_tab_button(SettingsPopup::GENERAL)->get_bg_color(), popup->tab_color);
}

TEST_F(SettingsPopupTest, TheTabsStayInPlaceFromTabToTab) {
  SettingsPopup* popup = start_popup();
  // One landscape and one portrait size. The reference position is declared inside the loop, so
  // tabs are compared within a shape and never between the two.
  for (const engine::Vec2 screen : {engine::Vec2{480.0f, 270.0f}, engine::Vec2{270.0f, 480.0f}}) {
    gui->set_screen_size(screen);
    std::optional<engine::Rect2> first;
    for (int tab : {SettingsPopup::GENERAL, SettingsPopup::AUDIO, SettingsPopup::CONTROLLER,
                    SettingsPopup::CONTROLS, SettingsPopup::GENERAL}) {
      popup->get_tab_button(SettingsPopup::TABS(tab))->press();
      step();
      // Lays the interface out for the tab just pressed; a rectangle read earlier could still
      // belong to the previous tab.
      gui->update_layout();
      const engine::Rect2 at = popup->get_tab_button(SettingsPopup::GENERAL)->get_global_rect();
      if (!first) first = at;
      EXPECT_EQ(at, *first) << "tab " << tab << " at " << screen.x << "x" << screen.y;
    }
  }
}

TEST_F(SettingsPopupTest, TheJoypadListShowsMappedPadsAsTheyConnect) {
  // Stored before any pad is connected, so the choice has to be picked up when pad "b" appears
  // later.
  settings().set_controller_device("b");
  SettingsPopup* popup = start_popup();
  popup->_set_active_tab(SettingsPopup::CONTROLLER);
  EXPECT_FALSE(popup->get_controller_devices_control()->visible);
  EXPECT_TRUE(popup->get_empty_label()->visible);

  // Three pads connect but "x" has no mapping and is left out. Pad "b" is therefore device 2 but
  // list position 1, which is why the selection below is 1.
  input.push_event(engine::InputEvent::joypad_connection(joypad(0, "a", true), true));
  input.push_event(engine::InputEvent::joypad_connection(joypad(1, "x", false), true));
  input.push_event(engine::InputEvent::joypad_connection(joypad(2, "b", true), true));
  step();
  engine::ui::OptionButton* list = popup->get_controller_devices_control();
  EXPECT_EQ(popup->joypads, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(list->visible);
  EXPECT_FALSE(popup->get_empty_label()->visible);
  EXPECT_EQ(list->get_selected(), 1);
  EXPECT_TRUE(list->has_focus());

  // Takes a list position, not a device number, and stores the guid found there, here "a".
  popup->_on_controller_devices_control_item_selected(0);
  EXPECT_EQ(Settings("en").get_controller_device(), "a");
}

}  // namespace
}  // namespace game::test
