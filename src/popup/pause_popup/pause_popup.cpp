/*
 * Ties the pause to the visibility of one screen: `open` pauses the game and mutes the music, and
 * `_visibility_changed` undoes both whichever way the screen was hidden. `allow_close` guards that
 * path; it is cleared when the settings open and set again when they are hidden. The screens that
 * open over this one are children made in the constructor, and a confirmed leave comes back
 * through a callback to `leave_run`.
 */
#include "src/popup/pause_popup/pause_popup.h"

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/hud/stand_in_screen.h"
#include "src/popup/help_popup/help_popup.h"
#include "src/popup/pause_popup/leave_run_popup.h"
#include "src/popup/pause_popup/run_exit.h"
#include "src/popup/pause_popup/screen_sound.h"

namespace game {

namespace {

const engine::SceneRegistration kPausePopupScene{PausePopup::SCENE,
                                                 [] { return std::make_unique<PausePopup>(); }};

constexpr const char* OPEN_SOUND = "assets/sounds/sfx_screen_open.wav";
constexpr const char* CLOSE_SOUND = "assets/sounds/sfx_screen_close.wav";
constexpr float BUTTON_WIDTH = 120.0f;

}  // namespace

PausePopup::PausePopup() : FramedScreen("pause_popup", "PAUSED", true) {
  add_button("resume_button", "RESUME")->pressed.connect(this, &PausePopup::_on_resume_button_pressed);
  add_button("settings_button", "SETTINGS")->pressed.connect(this, &PausePopup::_on_settings_button_pressed);
  add_button("help_button", "HELP")->pressed.connect(this, &PausePopup::_on_help_button_pressed);
  add_button("menu_button", "MAIN_MENU")->pressed.connect(this, &PausePopup::_on_menu_button_pressed);
  get_button_container()->custom_minimum_size.x = BUTTON_WIDTH;
  sfx_open_ = add_screen_sound(*this, "sfx_open", OPEN_SOUND, 1.0f);
  sfx_close_ = add_screen_sound(*this, "sfx_close", CLOSE_SOUND, 1.0f);

  std::unique_ptr<engine::Node> settings;
  if (const engine::SceneFactory make = engine::scene_factory(SETTINGS_POPUP_SCENE)) settings = make();
  if (!engine::ui::as_control(settings.get())) settings = std::make_unique<StandInScreen>("settings_popup");
  settings->set_name("settings_popup");
  // The pointer is taken before the next line moves the node into the tree.
  settings_popup_ = engine::ui::as_control(settings.get());
  add_child_node(std::move(settings));
  settings_popup_->hidden.connect(this, &PausePopup::_on_settings_popup_hidden);
  help_popup_ = add_child(std::make_unique<HelpPopup>());
  leave_run_popup_ = add_child(std::make_unique<LeaveRunPopup>());
  leave_run_popup_->on_leave = [this] { leave_run(); };
}

void PausePopup::_ready() {
  FramedScreen::_ready();
  if (engine::Input* input = engine::Input::current()) {
    input_connection_ = input->unhandled_input.connect(this, &PausePopup::_on_unhandled_input);
  }
}

void PausePopup::_exit_tree() {
  // Undoes the connection made in `_ready`, so no input event reaches the screen once it has left
  // the tree.
  input_connection_.disconnect();
}

void PausePopup::open() {
  // When `open` returns, the screen is still hidden and the game still runs; all the changes
  // happen together in this callback.
  get_tree()->create_timer(0.0, true)->timeout.connect(this, [this] {
    allow_close = true;
    show_focused();
    sfx_open_->play();
    Global& hub = global();
    hub.set_paused(true);
    hub.platform().set_bus_mute("Music", true);
  });
}

void PausePopup::_visibility_changed() {
  FramedScreen::_visibility_changed();
  // Showing the screen leads here too and must not end the pause that `open` begins.
  if (visible || !allow_close) return;
  global().set_paused(false);
  run_exit::restore_music_mute();
  sfx_close_->play();
}

void PausePopup::_on_menu_button_pressed() {
  leave_run_popup_->open();
}

void PausePopup::leave_run() {
  // Nothing here hides the screen, so `_visibility_changed` can't be relied on: the pause and the
  // mute are undone by hand before the scene changes.
  global().set_paused(false);
  run_exit::restore_music_mute();
  run_exit::to_menu();
}

void PausePopup::_on_settings_button_pressed() {
  // The game stays paused and the music muted while the settings are open.
  allow_close = false;
  // The popup is held as a plain control, so the cast finds out whether it can be opened at all.
  if (auto* screen = dynamic_cast<HudScreen*>(settings_popup_)) screen->open();
  // A stand-in shows nothing, and would never hand the pause back.
  if (!settings_popup_->is_visible_in_tree()) allow_close = true;
}

void PausePopup::_on_settings_popup_hidden() {
  allow_close = true;
}

void PausePopup::_on_help_button_pressed() {
  help_popup_->open();
}

void PausePopup::_on_unhandled_input(const engine::InputEvent& event) {
  // The joypad's pause button closes the screen as it opened it. Its hiding waits for
  // the frame's end: the HUD, told of the same press, must still find the game paused.
  const engine::ui::Gui* gui = get_gui();
  // While the help, settings or leave screen is the top modal popup, the press is left alone and
  // this screen stays open beneath it.
  if (!is_visible_in_tree() || !gui || gui->get_top_modal_popup() != this) return;
  if (!engine::Input::current()->get_input_map().event_is_action_pressed(event, "pause")) return;
  event.mark_handled();
  call_deferred([this] { hide(); });
}

}  // namespace game
