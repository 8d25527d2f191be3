/*
 * Builds the settings screen's whole tree of controls in the constructor, then fills them from the
 * stored settings once the popup is ready. After that a change in a control runs to its handler,
 * which puts the value in the settings and saves them. Tab buttons, step keys and open() all go
 * through _set_active_tab, which ends a key capture, measures the tabs anew and moves the focus.
 * Labels are kept beside their translation keys, so a new language means walking that list and
 * fitting fonts and sizes again. The language and joypad lists show names, while locales and
 * joypads hold the stored ids at the same index.
 */
#include "src/popup/settings_popup/settings_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/text/unicode_case.h"
#include "src/components/buttons/book_button_container.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/sfx.h"
#include "src/core/ui_fonts.h"
#include "src/popup/dialog_frame/dialog_frame.h"
#include "src/popup/tab_step/tab_step.h"

namespace game {

namespace {

using namespace engine::ui;

// Created during static initialisation, it ties SCENE to a factory, so code that knows just the
// path can have the popup made.
const engine::SceneRegistration kSettingsPopupScene{SettingsPopup::SCENE,
                                                    [] { return std::make_unique<SettingsPopup>(); }};

constexpr engine::Color SETTINGS_CAPTION_COLOR = engine::Color::rgba8(0xc8, 0xc2, 0xcc);
constexpr float SETTINGS_ROW_WIDTH = 236.0f;
constexpr float SETTINGS_ROW_HEIGHT = 18.0f;
constexpr float LIST_WIDTH = 96.0f;
constexpr float SETTINGS_BUTTON_HEIGHT = 20.0f;
constexpr float TAB_WIDTH = 48.0f;

// Each language by its own name, from its own table.
std::string language_name(const std::string& code) {
  // An empty name gives way to the bare code, so that the language can still be told apart in the
  // list.
  const std::string name = engine::translations().text_in(code, "LANGUAGE_NAME");
  return name.empty() ? code : name;
}

// A row of a tab: its caption, then its control (index 1), as the screen reaches them;
// `stacked` puts the control under the caption, for a wide one.
template <class T>
T* add_row(VBoxContainer& controls, const std::string& name,
           std::vector<std::pair<Label*, std::string>>& captions, bool stacked = false) {
  auto* row = controls.add_child(std::make_unique<BoxContainer>(stacked, name));
  row->custom_minimum_size = {SETTINGS_ROW_WIDTH, SETTINGS_ROW_HEIGHT};
  row->add_constant_override("separation", stacked ? 2 : 4);
  auto* caption = row->add_child(std::make_unique<Label>("caption"));
  caption->size_flags_horizontal = SIZE_EXPAND_FILL;
  caption->vertical_alignment = VerticalAlign::CENTER;
  caption->add_color_override("font_color", SETTINGS_CAPTION_COLOR);
  // The translation key is the row's name in capitals, so "music_volume" looks up "MUSIC_VOLUME".
  // A row whose key differs has to change this last entry before the next row is added.
  captions.emplace_back(caption, engine::to_upper(name));
  // focus_tab takes the child at index 1 as the row's control, so nothing may be added between the
  // caption and this.
  auto* control = row->add_child(std::make_unique<T>(name + "_control"));
  control->focus_mode = FocusMode::ALL;
  control->size_flags_vertical = SIZE_SHRINK_CENTER;
  return control;
}

// Returns the inner "controls" box that takes the rows, not the tab itself; build_layout gets the
// tab back through get_parent(). The tab starts hidden and _set_active_tab shows it.
VBoxContainer* add_tab(VBoxContainer& parent, const char* name) {
  auto* tab = parent.add_child(std::make_unique<VBoxContainer>(name));
  auto* controls = tab->add_child(std::make_unique<VBoxContainer>("controls"));
  controls->add_constant_override("separation", 3);
  tab->hide();
  return controls;
}

// Hands back the slider it was given, so that it can wrap add_row in one expression. The width is
// that of the option lists.
HSlider* volume_slider(HSlider* slider) {
  slider->set_min(SettingsPopup::VOLUME_MIN);
  slider->set_max(SettingsPopup::VOLUME_MAX);
  slider->set_step(SettingsPopup::VOLUME_STEP);
  slider->custom_minimum_size = {LIST_WIDTH, 0.0f};
  return slider;
}

}  // namespace

// The tree is built here and not in _ready, so the getters return real controls as soon as the
// popup exists. The captions get their translated texts later, from apply_language.
SettingsPopup::SettingsPopup() : Popup("settings_popup") {
  // Opened over the paused game from the pause screen.
  set_process_mode(engine::ProcessMode::ALWAYS);
  set_anchors_preset(LayoutPreset::FULL_RECT);
  build_layout();
}

void SettingsPopup::build_layout() {
  auto [box, title] = add_dialog_frame(*this, 5);
  title_ = title;

  auto* container = box->add_child(std::make_unique<VBoxContainer>("container"));
  container->add_constant_override("separation", 6);
  auto* tabs = container->add_child(std::make_unique<BookButtonContainer>("tabs_container", false));
  tabs->alignment = BoxContainer::Alignment::CENTER;
  tabs->add_constant_override("separation", 2);
  // The entries stand in the order of TABS, because the loop stores button i at tab_buttons_[i]
  // and _set_active_tab colours it by that same index.
  const struct {
    const char* name;
    const char* key;
    void (SettingsPopup::*handler)();
  } tab_buttons[] = {{"general_button", "GENERAL", &SettingsPopup::_on_general_button_pressed},
                     {"audio_button", "AUDIO", &SettingsPopup::_on_audio_button_pressed},
                     {"controller_button", "CONTROLLER", &SettingsPopup::_on_controller_button_pressed},
                     {"controls_button", "CONTROLS", &SettingsPopup::_on_controls_button_pressed}};
  for (int i = 0; i < TAB_COUNT; ++i) {
    const auto& [name, key, handler] = tab_buttons[i];
    auto* button = tabs->add_child(std::make_unique<BookButton>(name));
    button->custom_minimum_size = {TAB_WIDTH, SETTINGS_BUTTON_HEIGHT};
    button->focus_mode = FocusMode::ALL;
    button->set_text_label(key);
    button->pressed.connect(this, handler);
    tab_buttons_[size_t(i)] = button;
  }

  VBoxContainer* general = add_tab(*container, "general_container");
  particle_effect_ = add_row<CheckButton>(*general, "particle_effect", captions_);
  floating_text_ = add_row<CheckButton>(*general, "floating_text", captions_);
  fullscreen_ = add_row<CheckButton>(*general, "fullscreen", captions_);
  auto_open_upgrade_popup_ = add_row<CheckButton>(*general, "auto_open_upgrade_popup", captions_);
  game_speed_ = add_row<OptionButton>(*general, "game_speed", captions_);
  game_speed_->custom_minimum_size = {LIST_WIDTH, 0.0f};
  // Entry i stands for GAME_SPEED_MIN + i * GAME_SPEED_STEP. _ready and the selection handler
  // convert with this same formula, so entries cannot be left out or reordered here alone.
  for (int percent = Settings::GAME_SPEED_MIN; percent <= Settings::GAME_SPEED_MAX;
       percent += Settings::GAME_SPEED_STEP) {
    game_speed_->add_item(std::to_string(percent) + " %");
  }
  reduce_flashing_ = add_row<CheckButton>(*general, "reduce_flashing", captions_);
  language_ = add_row<OptionButton>(*general, "language", captions_);
  language_->custom_minimum_size = {LIST_WIDTH, 0.0f};
  VBoxContainer* audio = add_tab(*container, "audio_container");
  music_volume_ = volume_slider(add_row<HSlider>(*audio, "music_volume", captions_));
  sfx_volume_ = volume_slider(add_row<HSlider>(*audio, "sfx_volume", captions_));
  VBoxContainer* controller = add_tab(*container, "controller_container");
  controller_devices_ = add_row<OptionButton>(*controller, "controller_devices", captions_, true);
  controller_devices_->size_flags_horizontal = SIZE_SHRINK_CENTER;
  controller_devices_->custom_minimum_size = {LIST_WIDTH, 0.0f};
  // add_row has just stored "CONTROLLER_DEVICES" as the key; the caption uses the singular one.
  // This must stay ahead of the next addition to captions_, or it would rename another label.
  captions_.back().second = "CONTROLLER_DEVICE";
  // Goes into the joypad row as its third child, so the list keeps index 1. build_joypad_list
  // shows either the list or this text.
  empty_label_ = controller_devices_->get_parent()->add_child(std::make_unique<Label>("empty_label"));
  empty_label_->horizontal_alignment = engine::TextAlign::CENTER;
  empty_label_->add_color_override("font_color", SETTINGS_CAPTION_COLOR);
  empty_label_->hide();
  captions_.emplace_back(empty_label_, "NO_CONTROLLER");
  // Made without add_tab, since ControlsTab brings its own rows and itself stands where the other
  // tabs have their "controls" box.
  auto* controls = container->add_child(std::make_unique<VBoxContainer>("controls_container"));
  controls_tab_ = controls->add_child(std::make_unique<ControlsTab>());
  controls->hide();
  // A prompt of two lines makes the panel taller, which the title may have to make up for.
  controls_tab_->prompt_changed.connect(this, [this] {
    fit_tabs();
    fit_title();
  });
  // In the order of TABS, as tab_containers_ is indexed by it. The first three locals are the
  // inner boxes, so their parents are the tabs; controls already is the outer one.
  tab_containers_ = {static_cast<VBoxContainer*>(general->get_parent()),
                     static_cast<VBoxContainer*>(audio->get_parent()),
                     static_cast<VBoxContainer*>(controller->get_parent()), controls};

  // The back button sits outside the tab containers, so it stays on screen whichever tab is shown.
  auto* actions = box->add_child(std::make_unique<HBoxContainer>("actions"));
  actions->alignment = BoxContainer::Alignment::CENTER;
  back_button_ = actions->add_child(std::make_unique<BookButton>("back_button"));
  back_button_->custom_minimum_size = {72.0f, SETTINGS_BUTTON_HEIGHT};
  back_button_->focus_mode = FocusMode::ALL;
  back_button_->set_text_label("BACK");
  back_button_->pressed.connect(this, &SettingsPopup::_on_back_button_pressed);

  // These connections exist before _ready fills the controls. That is why it sets switches and
  // sliders through the setters without signal: merely showing a stored value would otherwise
  // store and save it again.
  music_volume_->value_changed.connect(this, &SettingsPopup::_on_music_control_value_changed);
  sfx_volume_->value_changed.connect(this, &SettingsPopup::_on_sound_control_value_changed);
  particle_effect_->toggled.connect(this, &SettingsPopup::_on_particle_effect_control_toggled);
  floating_text_->toggled.connect(this, &SettingsPopup::_on_floating_text_control_toggled);
  fullscreen_->toggled.connect(this, &SettingsPopup::_on_fullscreen_control_toggled);
  auto_open_upgrade_popup_->toggled.connect(this,
                                            &SettingsPopup::_on_auto_open_upgrade_popup_control_toggled);
  game_speed_->item_selected.connect(this, &SettingsPopup::_on_game_speed_control_item_selected);
  reduce_flashing_->toggled.connect(this, &SettingsPopup::_on_reduce_flashing_control_toggled);
  language_->item_selected.connect(this, &SettingsPopup::_on_language_control_item_selected);
  controller_devices_->item_selected.connect(this,
                                             &SettingsPopup::_on_controller_devices_control_item_selected);
}

void SettingsPopup::_ready() {
  const Settings& s = settings();
  particle_effect_->set_pressed_no_signal(s.get_particle_effect());
  floating_text_->set_pressed_no_signal(s.get_floating_text());
  fullscreen_->set_pressed_no_signal(s.get_fullscreen());
  auto_open_upgrade_popup_->set_pressed_no_signal(s.get_auto_open_upgrade_popup());
  // Turns the speed into a list index: with a minimum of 100 and a step of 25, say, a stored 150
  // gives (150 - 100) / 25 = 2.
  game_speed_->select((s.get_game_speed() - Settings::GAME_SPEED_MIN) / Settings::GAME_SPEED_STEP);
  reduce_flashing_->set_pressed_no_signal(s.get_reduce_flashing());
  music_volume_->set_value_no_signal(s.get_music_volume());
  sfx_volume_->set_value_no_signal(s.get_sfx_volume());
  // Hides the whole row, caption included. focus_tab skips hidden rows, so the keys do not land on
  // it.
  if (!Global::has_full_screen()) as_control(fullscreen_->get_parent())->hide();

  locales = engine::translations().loaded_locales();
  const std::string language = s.get_language();
  // Stays at -1 when the stored language is not among the loaded ones.
  int chosen = -1;
  for (size_t i = 0; i < locales.size(); ++i) {
    language_->add_item(engine::to_upper(language_name(locales[i])));
    if (locales[i] == language) chosen = int(i);
  }
  language_->select(chosen);
  // Without an input object the popup still works by its buttons; it just hears no step keys and
  // no joypads coming or going.
  if (engine::Input* input = engine::Input::current()) {
    joypad_connection_ =
        input->joy_connection_changed.connect(this, &SettingsPopup::_on_joy_connection_changed);
    input_connection_ = input->unhandled_input.connect(this, &SettingsPopup::_on_unhandled_input);
  }
  // Runs after the language list is filled, so that fit_tabs measures the controls with their
  // entries in place.
  apply_language();
  // The language handler only stores the choice; the texts change through this signal, and so also
  // follow a language set elsewhere.
  global().settings_changed.connect(this, [this](const std::string& category, const std::string& key) {
    if (category == "general" && key == "language") apply_language();
  });
}

// Lets go of the input signals, so that no key or joypad event reaches the popup once it has left
// the tree.
void SettingsPopup::_exit_tree() {
  joypad_connection_.disconnect();
  input_connection_.disconnect();
}

// The order matters: texts and tab fonts decide the minimum sizes, fit_tabs evens out the tabs
// from them, and fit_title then compares the finished panel with the screen.
void SettingsPopup::apply_language() {
  title_->set_text(engine::tr("SETTINGS"));
  for (const auto& [label, key] : captions_) label->set_text(engine::tr(key));
  fit_tab_labels();
  fit_tabs();
  fit_title();
}

// The tab names may change font when the screen turns, which can alter the panel's height, so they
// are fitted before the title.
void SettingsPopup::_resized() {
  fit_tab_labels();
  fit_title();
}

void SettingsPopup::fit_title() {
  // The title gives up its large font when the panel would not fit the screen's height.
  const std::string& language = settings().get_language();
  // The large font goes back on before measuring. Otherwise a title that had once shrunk would be
  // measured small and could not grow again on a taller screen. A panel needing 190 on a screen
  // 180 high, for example, ends up with the normal font.
  title_->add_font_override(ui_font(UiFontSize::TITLE, language));
  const Control* panel = as_control(get_node("center/panel"));
  if (panel && panel->get_combined_minimum_size().y > get_size().y)
    title_->add_font_override(ui_font(UiFontSize::NORMAL, language));
}

void SettingsPopup::fit_tab_labels() {
  // A portrait screen has no room for four tab names in the normal font.
  const engine::Vec2 screen = get_size();
  // A square screen counts as landscape and keeps the normal font.
  const UiFontSize size = screen.x < screen.y ? UiFontSize::SMALL : UiFontSize::NORMAL;
  for (BookButton* button : tab_buttons_) {
    button->get_label()->add_font_override(ui_font(size, settings().get_language()));
    button->refresh_text();
  }
}

void SettingsPopup::fit_tabs() {
  // Every tab takes the room of the largest, so that the panel, and the tab row on it,
  // stays in place from tab to tab.
  engine::Vec2 largest;
  for (Control* container : tab_containers_) {
    // The minimum set last time is cleared first; left in place it would count as the tab's own
    // need, and the tabs could grow but not shrink. Width and height are taken apart: tabs of 200
    // x 90 and 180 x 120 both become 200 x 120.
    container->custom_minimum_size = {};
    const engine::Vec2 size = container->get_combined_minimum_size();
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
  }
  for (Control* container : tab_containers_) container->custom_minimum_size = largest;
}

void SettingsPopup::open() {
  show();
  _set_active_tab(GENERAL);
  // Comes after the tab switch, because focus_tab gives the focus to the tab's first control and
  // would take it away from back again.
  back_button_->grab_focus();
}

void SettingsPopup::_set_active_tab(TABS tab) {
  // current_tab is empty until the first call, so that one goes through even for GENERAL. Choosing
  // the tab already shown changes nothing, not even the focus.
  if (current_tab == tab) return;
  current_tab = tab;
  // A capture still waiting would otherwise take the next key for a binding while its tab is out
  // of sight.
  controls_tab_->cancel_capture();
  for (Control* container : tab_containers_) container->hide();
  // Filled before fit_tabs, since the joypad names or the empty text affect the size this tab
  // needs. It is built on entering, so joypads plugged in meanwhile are listed.
  if (tab == CONTROLLER) build_joypad_list();
  fit_tabs();
  fit_title();
  for (int i = 0; i < TAB_COUNT; ++i)
    tab_buttons_[size_t(i)]->set_bg_color(i == tab ? tab_active_color : tab_color);
  tab_containers_[tab]->show();
  // The tab is shown first, so that the control taking the focus is on screen.
  focus_tab(tab);
}

void SettingsPopup::focus_tab(TABS tab) {
  // The rows whose control the keys can reach (a hidden row, or a joypad list
  // replaced by its empty text, is skipped).
  std::vector<Control*> reachable;
  for (const auto& row : tab_containers_[tab]->get_node("controls")->get_children()) {
    auto* line = as_control(row.get());
    // A row with a caption alone has no child at index 1 and is passed over.
    auto* control = line && line->get_child_count() > 1 ? as_control(line->get_child(1)) : nullptr;
    if (line && line->visible && control && control->visible) reachable.push_back(control);
  }
  if (reachable.empty()) {
    // With nothing to reach, back loses its upward link, which would still lead to a control of
    // the tab shown before. The focus is left where it is.
    back_button_->set_focus_neighbour(SIDE_TOP, nullptr);
    return;
  }
  reachable.front()->grab_focus();
  reachable.back()->set_focus_neighbour(SIDE_BOTTOM, back_button_);
  // Set anew for each tab, since the link from the last switch points into a tab that is now
  // hidden.
  back_button_->set_focus_neighbour(SIDE_TOP, reachable.back());
}

void SettingsPopup::build_joypad_list() {
  controller_devices_->clear();
  joypads.clear();
  int chosen = -1;
  if (const engine::Input* input = engine::Input::current()) {
    const std::string stored = settings().get_controller_device();
    for (const engine::JoypadInfo& joypad : input->get_connected_joypads()) {
      // Joypads without a mapping are left out of both lists, so indices count listed joypads, not
      // connected ones. If the first joypad has no mapping and the second is the stored one,
      // chosen is 0.
      if (!joypad.has_mapping) continue;
      // Taken before the push, so the size is the index this joypad is about to get. Should two
      // share a GUID, the later one is chosen.
      if (joypad.guid == stored) chosen = int(joypads.size());
      joypads.push_back(joypad.guid);
      controller_devices_->add_item(joypad.name);
    }
  }
  controller_devices_->select(chosen);
  controller_devices_->set_visible(!joypads.empty());
  empty_label_->set_visible(joypads.empty());
}

void SettingsPopup::_on_joy_connection_changed(const engine::JoypadInfo& /*joypad*/, bool /*connected*/) {
  // Nothing is lost by ignoring the event elsewhere, as the list is built again on entering the
  // tab. While it is shown, the focus is set again too, because the list may have just appeared or
  // given way to the empty text.
  if (!is_visible_in_tree() || current_tab != CONTROLLER) return;
  build_joypad_list();
  focus_tab(CONTROLLER);
}

void SettingsPopup::_on_unhandled_input(const engine::InputEvent& event) {
  // The connection stays while the popup is hidden, so without this check it would mark step keys
  // as handled that belong to another screen.
  if (!is_visible_in_tree() || !current_tab) return;
  const std::optional<int> tab = stepped_tab(event, *current_tab, TAB_COUNT);
  if (!tab) return;
  // Reached only when the tab really changes; a step past either end is silent.
  sfx().add_button_pressed();
  _set_active_tab(TABS(*tab));
}

void SettingsPopup::_on_general_button_pressed() {
  _set_active_tab(GENERAL);
}

void SettingsPopup::_on_audio_button_pressed() {
  _set_active_tab(AUDIO);
}

void SettingsPopup::_on_controller_button_pressed() {
  _set_active_tab(CONTROLLER);
}

void SettingsPopup::_on_controls_button_pressed() {
  _set_active_tab(CONTROLS);
}

void SettingsPopup::_on_back_button_pressed() {
  // current_tab keeps its value while hidden; open() goes back to the general tab.
  hide();
}

void SettingsPopup::_on_music_control_value_changed(double value) {
  // The value goes in before the save, so that the file gets the new one. The other handlers keep
  // this order.
  settings().set_music_volume(value);
  settings().save_settings();
}

void SettingsPopup::_on_sound_control_value_changed(double value) {
  settings().set_sfx_volume(value);
  settings().save_settings();
}

void SettingsPopup::_on_particle_effect_control_toggled(bool on) {
  settings().set_particle_effect(on);
  settings().save_settings();
}

void SettingsPopup::_on_floating_text_control_toggled(bool on) {
  settings().set_floating_text(on);
  settings().save_settings();
}

void SettingsPopup::_on_fullscreen_control_toggled(bool on) {
  settings().set_fullscreen(on);
  settings().save_settings();
}

void SettingsPopup::_on_auto_open_upgrade_popup_control_toggled(bool on) {
  settings().set_auto_open_upgrade_popup(on);
  settings().save_settings();
}

void SettingsPopup::_on_game_speed_control_item_selected(int index) {
  // The reverse of the index computed in _ready: with the same 100 and 25, entry 2 stores 150.
  settings().set_game_speed(Settings::GAME_SPEED_MIN + index * Settings::GAME_SPEED_STEP);
  settings().save_settings();
}

void SettingsPopup::_on_reduce_flashing_control_toggled(bool on) {
  settings().set_reduce_flashing(on);
  settings().save_settings();
}

void SettingsPopup::_on_language_control_item_selected(int index) {
  // Rejects an index without a matching code, such as -1 for no choice. What is stored is the
  // code, not the name shown.
  if (index < 0 || index >= int(locales.size())) return;
  settings().set_language(locales[size_t(index)]);
  settings().save_settings();
}

void SettingsPopup::_on_controller_devices_control_item_selected(int index) {
  if (index < 0 || index >= int(joypads.size())) return;
  // Stores the GUID and not the position, since positions shift as joypads come and go.
  settings().set_controller_device(joypads[size_t(index)]);
  settings().save_settings();
}

}  // namespace game
