/*
 * Builds the skeleton that the modal screens share and keeps its texts, fonts and layout in step
 * with the language and the screen's size. The constructor nests the frame inside a veil-covered
 * screen and stacks title, body and buttons in a column; derived constructors then fill the body
 * and call `add_button`. `_ready` applies the language once and again after each change of it,
 * while `_resized` calls `_place` only when the shape flips. The title's font depends on both its
 * text and the width, so both paths run `fit_title`.
 */
#include "src/popup/pause_popup/framed_screen.h"

#include "engine/i18n/translation.h"
#include "engine/text/text_layout.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/margin_container.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr engine::Color FRAMED_SCREEN_TEXT_COLOR = engine::Color::rgba8(0xac, 0xaa, 0xaa);
constexpr engine::Color FRAMED_SCREEN_TITLE_COLOR = engine::Color::rgba8(0xe6, 0xe2, 0xe8);
constexpr float ROW_BUTTON_WIDTH = 64.0f;
// What the frame and its margins take of the screen's width.
constexpr float TITLE_ROOM = 40.0f;
// Dark enough that the screen reads over the busiest floor, light enough that the
// run stays in sight.
constexpr engine::Color VEIL_COLOR = engine::Color::rgba8(0x0b, 0x09, 0x0e, 0xa8);

}  // namespace

FramedScreen::FramedScreen(std::string name, std::string title_key, bool button_column)
    : Popup(std::move(name)), theme_(std::make_shared<Theme>()), title_key_(std::move(title_key)) {
  // It is shown over a paused game.
  set_process_mode(engine::ProcessMode::ALWAYS);
  set_anchors_preset(LayoutPreset::FULL_RECT);
  // Both pointers share one theme, so the default font that `apply_language` sets later takes
  // effect without assigning the theme again.
  theme = theme_;
  theme_->set_color("font_color", FRAMED_SCREEN_TEXT_COLOR);

  // A press on the veil reaches nothing below.
  add_child(std::make_unique<ColorRect>("veil", VEIL_COLOR))->set_anchors_preset(LayoutPreset::FULL_RECT);
  auto* center = add_child(std::make_unique<CenterContainer>("center"));
  center->set_anchors_preset(LayoutPreset::FULL_RECT);
  // It covers the whole veil, so it lets the mouse through and a press beside the frame lands on
  // the veil.
  center->mouse_filter = MouseFilter::IGNORE;
  frame_ = center->add_child(std::make_unique<PanelContainer>("frame"));
  auto* margin = frame_->add_child(std::make_unique<MarginContainer>("margin"));
  margin->mouse_filter = MouseFilter::IGNORE;
  margin->set_margins(6, 2, 6, 4);
  auto* column = margin->add_child(std::make_unique<VBoxContainer>("column"));
  column->mouse_filter = MouseFilter::IGNORE;
  column->add_constant_override("separation", 6);
  title_ = column->add_child(std::make_unique<Label>("title"));
  title_->mouse_filter = MouseFilter::IGNORE;
  title_->horizontal_alignment = engine::TextAlign::CENTER;
  title_->add_color_override("font_color", FRAMED_SCREEN_TITLE_COLOR);
  body_ = column->add_child(std::make_unique<VBoxContainer>("body"));
  body_->mouse_filter = MouseFilter::IGNORE;
  body_->add_constant_override("separation", 2);
  button_container_ =
      column->add_child(std::make_unique<BookButtonContainer>("button_container", button_column));
  button_container_->add_constant_override("separation", button_column ? 3 : 4);
  button_container_->focus_wrap = true;
  if (!button_column) button_container_->size_flags_horizontal = SIZE_SHRINK_CENTER;
}

// Appends the button, so the order of the calls is the order on the screen and decides which
// button `show_focused` picks. Derived constructors call it before `_ready`, whose
// `apply_language` then refreshes the text.
BookButton* FramedScreen::add_button(std::string name, std::string text_key) {
  auto* button = button_container_->add_child(std::make_unique<BookButton>(std::move(name)));
  button->set_text_label(std::move(text_key));
  button->focus_mode = FocusMode::ALL;
  // Short answers ("Quit") stay easy to hit.
  if (!button_container_->vertical) button->custom_minimum_size.x = ROW_BUTTON_WIDTH;
  return button;
}

BookButton* FramedScreen::get_button(int index) const {
  // An index outside the children, such as -1 or 0 in an empty container, gives null, and so does
  // a child of another type; callers test for it.
  if (index < 0 || size_t(index) >= button_container_->get_child_count()) return nullptr;
  return dynamic_cast<BookButton*>(button_container_->get_child(size_t(index)));
}

bool FramedScreen::is_portrait() const {
  const engine::Vec2 size = get_size();
  // A square screen counts as landscape.
  return size.x < size.y;
}

void FramedScreen::show_focused() {
  show();
  if (BookButton* first = get_button(0)) first->grab_focus();
}

void FramedScreen::_ready() {
  global().settings_changed.connect(this, [this](const std::string& category, const std::string& key) {
    if (category == "general" && key == "language") apply_language();
  });
  apply_language();
}

void FramedScreen::_resized() {
  // Comes before the early return below, because a new width can change the title's font even when
  // the shape stays the same.
  fit_title();
  const int shape = is_portrait() ? 1 : 0;
  // The starting -1 equals neither shape, so the first resize gets past this test. After that,
  // going from 320x180 to 400x180 stops here, while 180x320 goes on to `_place`.
  if (shape == shape_) return;
  shape_ = shape;
  _place(shape == 1);
}

void FramedScreen::fit_title() {
  const std::string language = settings().get_language();
  std::shared_ptr<const engine::FontStack> font = ui_font(UiFontSize::TITLE, language);
  // On a screen 320 wide the title has 320 - 40 = 280: a title measuring 280 keeps the large font,
  // a wider one gets the normal font.
  const float room = get_size().x - TITLE_ROOM;
  if (font && engine::measure_text(*font, title_->get_text()).x > room) {
    font = ui_font(UiFontSize::NORMAL, language);
  }
  title_->add_font_override(font);
}

// The order matters: the title's text is set before `fit_title` measures it, the theme's font
// before the buttons refresh, and the derived screen's hook runs last, when the fonts are
// switched.
void FramedScreen::apply_language() {
  const std::string language = settings().get_language();
  theme_->set_default_font(ui_font(UiFontSize::NORMAL, language));
  title_->set_text(engine::tr(title_key_));
  fit_title();
  // The buttons measure their texts again in the new font.
  for (size_t i = 0; i < button_container_->get_child_count(); ++i) {
    if (BookButton* button = get_button(int(i))) button->refresh_text();
  }
  _apply_language();
}

}  // namespace game
