/*
 * Builds the main menu over a live game map whose camera drifts toward the pointer, with the
 * buttons, popups and toasts on canvas layers above it. The constructor makes the node tree;
 * `_ready` then fits it to the platform, the build and the saved data, hiding or adding buttons
 * and connecting the signals. A button handler passes a node name to `open_screen`, which looks
 * the popup up among the children of `hud_`, so those names must match. One shared theme carries
 * the font and text color, and a language change only has to alter that.
 */
#include "src/screens/menu/menu_screen.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/texture_store.h"
#include "engine/ui/texture_rect.h"
#include "src/components/buttons/solid_button.h"
#include "src/components/toast/toast.h"
#include "src/core/global.h"
#include "src/core/music.h"
#include "src/core/persistent.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"
#include "src/hud/hud_screen.h"
#include "src/hud/stand_in_screen.h"
#include "src/maps/game_map.h"
#include "src/screens/menu/continue_popup.h"
#include "src/screens/menu/new_game_popup.h"
#include "src/screens/menu/records_popup.h"

namespace game {

namespace {

using namespace engine::ui;

// Registers the factory under the scene's name during static initialization, so the menu can be
// made by name without its maker including this class.
const engine::SceneRegistration kMenuScreenScene{MenuScreen::SCENE,
                                                 [] { return std::make_unique<MenuScreen>(); }};

constexpr engine::Color MENU_SCREEN_TEXT_COLOR = engine::Color::rgba8(0xe6, 0xe2, 0xe8);
constexpr engine::Color VERSION_COLOR = engine::Color::rgba8(0xac, 0xaa, 0xaa, 0xc0);
constexpr engine::Vec2 MENU_BUTTON_SIZE{112.0f, 20.0f};
constexpr int HUD_LAYER = 10;

}  // namespace

// If the map scene can't be made or isn't a GameMap, the error is logged and the menu is built
// without a background, which is why `_ready` and `_process` test the map or camera before using
// them.
MenuScreen::MenuScreen() : engine::Node2D("menu_screen"), theme_(std::make_shared<Theme>()) {
  std::unique_ptr<engine::Node> made = engine::instantiate_scene(MAP);
  if (auto* map = dynamic_cast<GameMap*>(made.get())) {
    // The plain pointer is taken before `made` is moved into the tree, which owns the map from
    // then on.
    map_ = map;
    made->set_name("map_1");
    add_child_node(std::move(made));
    camera_ = map_->add_child(std::make_unique<engine::Camera2D>("camera_2d"));
    camera_->position = map_->get_center();
    camera_->make_current();
  } else {
    engine::log_error("Invalid menu map scene: " + std::string(MAP));
  }
  music_player_ = add_child(make_music_player());
  theme_->set_color("font_color", MENU_SCREEN_TEXT_COLOR);
  build_interface();
}

void MenuScreen::build_interface() {
  hud_ = add_child(std::make_unique<engine::CanvasLayer>("hud", HUD_LAYER));
  control_ = hud_->add_child(std::make_unique<Control>("control"));
  control_->theme = theme_;
  // This control covers the whole screen, so it must not take mouse events meant for what lies
  // beneath it.
  control_->mouse_filter = MouseFilter::IGNORE;
  control_->set_anchors_preset(LayoutPreset::FULL_RECT);

  auto* container = control_->add_child(std::make_unique<VBoxContainer>("container"));
  container->add_constant_override("separation", 8);
  container->set_anchors_preset(LayoutPreset::CENTER);
  container->grow_horizontal = GrowDirection::BOTH;
  container->grow_vertical = GrowDirection::BOTH;
  auto* logo = container->add_child(std::make_unique<TextureRect>("logo"));
  logo->texture = engine::TextureRegion::whole(engine::TextureStore::instance().get(TITLE_PICTURE));
  logo->stretch_mode = TextureRect::StretchMode::KEEP_CENTERED;
  logo->mouse_filter = MouseFilter::IGNORE;

  button_container_ = container->add_child(std::make_unique<BookButtonContainer>("button_container"));
  button_container_->size_flags_horizontal = SIZE_SHRINK_CENTER;
  button_container_->add_constant_override("separation", 3);
  add_menu_button("play_button", "PLAY", &MenuScreen::_on_play_button_pressed);
  add_menu_button("continue_button", "CONTINUE", &MenuScreen::_on_continue_button_pressed);
  add_menu_button("records_button", "RECORDS", &MenuScreen::_on_records_button_pressed);
  add_menu_button("settings_button", "SETTINGS", &MenuScreen::_on_settings_button_pressed);
  add_menu_button("help_button", "HELP", &MenuScreen::_on_help_button_pressed);
  add_menu_button("quit_button", "QUIT", &MenuScreen::_on_quit_button_pressed);

  version_label_ = control_->add_child(std::make_unique<Label>("version_label"));
  // This label has its own font override, always the "en" one, so `apply_language` doesn't change
  // it.
  version_label_->add_font_override(ui_font(UiFontSize::SMALL, "en"));
  version_label_->add_color_override("font_color", VERSION_COLOR);
  version_label_->horizontal_alignment = engine::TextAlign::RIGHT;
  version_label_->set_anchors_preset(LayoutPreset::BOTTOM_RIGHT);
  // Left and right offsets are equal, as are top and bottom, so the label starts as a point 3
  // units from the right edge and 2 from the bottom. Growing toward BEGIN then extends it left and
  // up, and a longer version text keeps its right edge in place.
  version_label_->set_offset(SIDE_LEFT, -3.0f);
  version_label_->set_offset(SIDE_RIGHT, -3.0f);
  version_label_->set_offset(SIDE_TOP, -2.0f);
  version_label_->set_offset(SIDE_BOTTOM, -2.0f);
  version_label_->grow_horizontal = GrowDirection::BEGIN;
  version_label_->grow_vertical = GrowDirection::BEGIN;

  // The member pointer is taken while the popup still has its concrete type; ownership then moves
  // to `hud_`.
  auto new_game = std::make_unique<NewGamePopup>();
  new_game_popup_ = new_game.get();
  new_game->theme = theme_;
  hud_->add_child_node(std::move(new_game));
  auto continue_screen = std::make_unique<ContinuePopup>();
  continue_popup_ = continue_screen.get();
  continue_screen->theme = theme_;
  hud_->add_child_node(std::move(continue_screen));
  auto records = std::make_unique<RecordsPopup>();
  records->theme = theme_;
  hud_->add_child_node(std::move(records));
  add_screen(SETTINGS_POPUP_SCENE, "settings_popup");
  add_screen(HELP_POPUP_SCENE, "help_popup");

  // The toasts' layer is 11 against the popups' 10, so a toast shows above an open popup.
  auto* front = add_child(std::make_unique<engine::CanvasLayer>("front_layer", HUD_LAYER + 1));
  toast_container_ = front->add_child(Toast::make_container());
  toast_container_->theme = theme_;
}

// `name` is the node name `get_button` looks up, while `label_key` is the text key. The handler is
// connected to this menu, so it must be a MenuScreen method.
BookButton* MenuScreen::add_menu_button(const char* name, const char* label_key,
                                        void (MenuScreen::*handler)()) {
  auto* button = button_container_->add_child(std::make_unique<BookButton>(name));
  button->custom_minimum_size = MENU_BUTTON_SIZE;
  button->focus_mode = FocusMode::ALL;
  button->set_text_label(label_key);
  button->pressed.connect(this, handler);
  return button;
}

// Adds a screen that may not be registered: a StandInScreen takes its place if the scene is
// unknown or yields nothing. Either way the node gets `name`, so `open_screen` looks it up the
// same way. The menu's theme is given only to a control that has none of its own.
void MenuScreen::add_screen(const char* scene, const char* name) {
  std::unique_ptr<engine::Node> made;
  if (engine::has_scene(scene)) made = engine::instantiate_scene(scene);
  if (!made) made = std::make_unique<StandInScreen>(name);
  made->set_name(name);
  if (auto* screen = dynamic_cast<Control*>(made.get()); screen && !screen->theme) screen->theme = theme_;
  hud_->add_child_node(std::move(made));
}

// `name` must be that of a button made by `add_menu_button`, since callers use the result without
// a null check.
BookButton* MenuScreen::get_button(const std::string& name) const {
  auto* button = button_container_->get_node_as<BookButton>(name);
  assert(button && "the menu names one of its own buttons");
  return button;
}

Control* MenuScreen::get_popup(const std::string& name) const {
  return hud_->get_node_as<Control>(name);
}

// Finishes what needs the scene tree and the services. The order matters at the end: the popups
// are added and the save is loaded before `screen_at_ready_` is opened.
void MenuScreen::_ready() {
  Global& hub = global();
  get_button("play_button")->grab_focus();
  hub.hud_toast_container = toast_container_;
  if (map_ && camera_) {
    hub.calculate_bounds(*map_->tile_bounds());
    Global::set_camera_bounds(*camera_, hub.map_bounds, CAMERA_MARGIN);
  }
  // Closing the window on the menu ends the program at once.
  if (engine::Window* window = engine::Window::current()) window->auto_accept_quit = true;
  apply_language();
  play_looped_music(*music_player_, MUSIC);
  hub.settings_changed.connect(this, &MenuScreen::_on_settings_changed);
  // `build_interface` makes the same buttons everywhere; one that has no use here is hidden, not
  // removed, so looking it up still works.
  if (!Global::has_quit()) get_button("quit_button")->hide();
  if (engine::is_developer_build()) {
    auto editor = std::make_unique<SolidButton>("editor_button");
    editor->custom_minimum_size = MENU_BUTTON_SIZE;
    editor->focus_mode = FocusMode::ALL;
    editor->set_text_label("EDITOR");
    editor->pressed.connect(this, &MenuScreen::_on_editor_button_pressed);
    engine::Node* settings_button = get_button("settings_button");
    button_container_->add_child_node(std::move(editor));
    // Adding puts the editor button last, after QUIT. It is moved to just below SETTINGS: with
    // that at index 3, the editor goes to 4 and HELP and QUIT shift down.
    button_container_->move_child(button_container_->get_node("editor_button"),
                                  settings_button->get_index() + 1);
    add_screen(EDITOR_POPUP_SCENE, "editor_popup");
    if (engine::has_scene(DEBUG_CONSOLE_SCENE)) add_screen(DEBUG_CONSOLE_SCENE, "debug_console_popup");
  }
  // The load comes first, as the slots are read from what it fills in, and ContinuePopup reads the
  // same data when opened. A failed load, a missing "slots" or an empty one all count as no save.
  const bool saved =
      persistent().load_data() && !persistent().data.value("slots", engine::Value::object()).empty();
  if (!saved) get_button("continue_button")->hide();
  hub.show_save_notices();
  const std::string_view version = engine::version_name();
  version_label_->set_text(version.empty() ? std::string() : "v" + std::string(version));
  if (engine::Input* input = engine::Input::current()) {
    // The connection is kept so that `_exit_tree` can end it: input events must not reach a menu
    // that has left the tree.
    input_connection_ = input->input_event.connect(this, &MenuScreen::_on_input_event);
  }
  // Comes last because opening may leave the menu: "continue_popup" with a single saved slot
  // changes the scene at once.
  if (!screen_at_ready_.empty()) open_screen(screen_at_ready_);
}

void MenuScreen::_exit_tree() {
  input_connection_.disconnect();
}

// Moves the camera toward the pointer at `camera_max_speed`, however far away the pointer is. The
// step is scaled by `delta`, so the speed doesn't depend on the frame rate.
void MenuScreen::_process(double delta) {
  engine::Input* input = engine::Input::current();
  if (!camera_ || !input) return;
  const engine::Vec2 from = camera_->get_global_position();
  const engine::Vec2 pointer = camera_->screen_to_world(input->get_mouse_position());
  camera_velocity = (from.direction_to(pointer) * camera_max_speed).limit_length(camera_max_speed);
  // Kept where the view can follow it, so that turning back answers at once.
  const engine::Vec2 moved = from + camera_velocity * float(delta);
  // The position is set first because the screen center is worked out from it. If the limits hold
  // the center at x 300 while this puts the camera at 310, the next line brings it back to 300
  // (with no offset), so the excess never builds up.
  camera_->set_global_position(moved);
  camera_->set_global_position(camera_->get_screen_center() - camera_->offset);
}

void MenuScreen::apply_language() {
  // The popups share this theme object, so one change of its default font reaches them without
  // visiting each.
  theme_->set_default_font(ui_font(UiFontSize::NORMAL, settings().get_language()));
}

void MenuScreen::_on_settings_changed(std::string category, std::string key) {
  if (category == "general" && key == "language") apply_language();
}

// Makes the joypad used last the session's controller: an event from device 1 while 0 is set
// switches to 1. Further events from the same device change nothing, so the hub isn't called for
// each one.
void MenuScreen::_on_input_event(const engine::InputEvent& event) {
  if (!event.is_joypad()) return;
  Global& hub = global();
  if (event.device != hub.session.controller_device) hub.set_controller_device(event.device);
}

// Does nothing when no popup has that name or the one found isn't a HudScreen, so a button whose
// screen can't open is harmless.
void MenuScreen::open_screen(const std::string& name) {
  if (auto* screen = dynamic_cast<HudScreen*>(get_popup(name))) screen->open();
}

void MenuScreen::_on_play_button_pressed() {
  open_screen("new_game_popup");
}

void MenuScreen::_on_continue_button_pressed() {
  open_screen("continue_popup");
}

void MenuScreen::_on_records_button_pressed() {
  open_screen("records_popup");
}

void MenuScreen::_on_settings_button_pressed() {
  open_screen("settings_popup");
}

void MenuScreen::_on_help_button_pressed() {
  open_screen("help_popup");
}

void MenuScreen::_on_quit_button_pressed() {
  global().quit();
}

void MenuScreen::_on_editor_button_pressed() {
  open_screen("editor_popup");
}

}  // namespace game
