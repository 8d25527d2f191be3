/*
 * Builds a page of caption and text rows from a fixed table and names in them the keys and joypad
 * buttons that the settings bind to each action. The constructor creates the rows empty;
 * `_apply_language` writes their texts and fonts, called by the base class at start and on a
 * language change, and from here when a key binding changes. `_place` rearranges the same rows
 * between landscape and portrait.
 */
#include "src/popup/help_popup/help_popup.h"

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "src/core/global.h"
#include "src/core/key_bindings.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"

namespace game {

namespace {

using namespace engine::ui;

const engine::SceneRegistration kHelpPopupScene{HelpPopup::SCENE,
                                                [] { return std::make_unique<HelpPopup>(); }};

constexpr engine::Color CAPTION_COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);
// The page's width inside the frame, by the screen's shape.
constexpr float LANDSCAPE_PAGE = 380.0f;
constexpr float PORTRAIT_PAGE = 236.0f;
constexpr float CAPTION = 64.0f;
constexpr int CAPTION_GAP = 6;

// The walking keys, a set of four per key slot: "Up Left Down Right / WASD".
std::string walk_keys(const Settings& s) {
  std::string text;
  for (size_t slot = 0; slot < ActionBindings::MAX_KEYS; ++slot) {
    std::vector<std::string> names;
    bool letters = true;
    for (const char* action : {"move_up", "move_left", "move_down", "move_right"}) {
      // Read from the settings on each call, so the text follows a key that was just bound anew.
      const ActionBindings bindings = key_bindings::stored(s, action);
      // An action with fewer keys is left out of this slot, so a set can hold fewer than four
      // names.
      if (slot >= bindings.keys.size()) continue;
      names.push_back(key_bindings::key_name(bindings.keys[slot]));
      // One longer name is enough to space out the whole set: W, A, S, D join to "WASD", but W, A,
      // Down, D give "W A Down D". The size counts bytes, not characters.
      letters = letters && names.back().size() == 1;
    }
    if (names.empty()) continue;
    std::string set;
    for (const std::string& name : names) set += (set.empty() || letters ? "" : " ") + name;
    text += (text.empty() ? "" : " / ") + set;
  }
  return text.empty() ? "-" : text;
}

// A line's text with the keys and joypad button bound to its action.
std::string line_text(const HelpPopup::Line& line, const Settings& s) {
  if (!line.action) return engine::tr(line.text);
  const std::string action = line.action;
  const std::optional<int> button = key_bindings::stored(s, action).pad_button;
  const std::string keys = action == "move" ? walk_keys(s) : key_bindings::keys_text(s, action);
  return engine::translations().tr_format(
      line.text, {{"keys", keys}, {"button", button ? key_bindings::pad_button_name(*button) : "-"}});
}

}  // namespace

HelpPopup::HelpPopup() : FramedScreen("help_popup", "HELP", false) {
  for (size_t i = 0; i < LINES.size(); ++i) {
    auto* row = get_body()->add_child(
        std::make_unique<BoxContainer>(false, std::string("line_") + std::to_string(i)));
    row->mouse_filter = MouseFilter::IGNORE;
    rows_[i] = row;
    captions_[i] = row->add_child(std::make_unique<Label>("caption"));
    captions_[i]->add_color_override("font_color", CAPTION_COLOR);
    texts_[i] = row->add_child(std::make_unique<Label>("text"));
    texts_[i]->autowrap = true;
    texts_[i]->size_flags_horizontal = SIZE_EXPAND_FILL;
    for (Label* label : {captions_[i], texts_[i]}) label->mouse_filter = MouseFilter::IGNORE;
  }
  // Replaces the 2 that the base constructor gave the body.
  get_body()->add_constant_override("separation", 4);
  add_button("back_button", "BACK")->pressed.connect(this, &HelpPopup::_on_back_button_pressed);
}

void HelpPopup::_ready() {
  FramedScreen::_ready();
  // The base class listens only for the language; this second handler renews the key names inside
  // the texts.
  global().settings_changed.connect(this, [this](const std::string& category, const std::string&) {
    if (category == key_bindings::SECTION) _apply_language();
  });
}

void HelpPopup::open() {
  show_focused();
}

void HelpPopup::_place(bool portrait) {
  for (size_t i = 0; i < LINES.size(); ++i) {
    rows_[i]->vertical = portrait;
    rows_[i]->add_constant_override("separation", portrait ? 0 : CAPTION_GAP);
    // In portrait the caption has a line to itself and needs no fixed width. In landscape the
    // shared width makes the texts start at the same place and leaves each 380 - 64 - 6 = 310.
    captions_[i]->custom_minimum_size.x = portrait ? 0.0f : CAPTION;
    // A wrapping text is as wide as it is given: the rest of the line, or the whole page.
    texts_[i]->custom_minimum_size.x = portrait ? PORTRAIT_PAGE : LANDSCAPE_PAGE - CAPTION - CAPTION_GAP;
  }
}

// Sets the small font on each label itself, since the theme's default font, set by the base class
// just before, is the normal one.
void HelpPopup::_apply_language() {
  const auto font = ui_font(UiFontSize::SMALL, settings().get_language());
  for (size_t i = 0; i < LINES.size(); ++i) {
    captions_[i]->set_text(engine::tr(LINES[i].caption));
    texts_[i]->set_text(line_text(LINES[i], settings()));
    captions_[i]->add_font_override(font);
    texts_[i]->add_font_override(font);
  }
}

}  // namespace game
