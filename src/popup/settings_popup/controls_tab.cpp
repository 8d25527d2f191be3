/*
 * Shows one row per action with its key and joypad slots, and lets the player rebind, swap or
 * reset them. A pressed slot starts a capture in capture_; input events then go there before the
 * interface acts on them, and the result decides whether the tab asks about a conflict or gives
 * the focus back to the slot. refresh redraws the rows from the stored bindings and the capture's
 * state, so a change to either must be followed by a call to it. rows_ runs parallel to
 * key_bindings::actions(), and the same index is used for both.
 */
#include "src/popup/settings_popup/controls_tab.h"

#include <algorithm>

#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/text/unicode_case.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr engine::Color CONTROLS_TAB_CAPTION_COLOR = engine::Color::rgba8(0xc8, 0xc2, 0xcc);
constexpr engine::Color PROMPT_COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);
constexpr engine::Color SLOT_COLOR = engine::Color::rgba8(0x4a, 0x34, 0x58);
constexpr engine::Color CAPTURE_COLOR = engine::Color::rgba8(0x8a, 0x4e, 0x96);
constexpr float ROW_WIDTH = 236.0f;
constexpr float SLOT_WIDTH = 36.0f;
constexpr float ROW_HEIGHT = 12.0f;
constexpr float CONTROLS_TAB_BUTTON_WIDTH = 52.0f;
constexpr float BUTTON_HEIGHT = 16.0f;
// The texts a capture's slot shows while it waits for its key or button.
constexpr const char* AWAITING = "...";

BookButton* add_button(BoxContainer& row, const std::string& name, float width, float height) {
  auto* button = row.add_child(std::make_unique<BookButton>(name));
  button->custom_minimum_size = {width, height};
  button->focus_mode = FocusMode::ALL;
  button->size_flags_vertical = SIZE_SHRINK_CENTER;
  return button;
}

// The last slot holds a joypad button code, the others keys, so the slot's index decides which
// naming function applies.
std::string slot_text(const ActionBindings& bindings, int slot) {
  const std::optional<engine::InputBinding> binding = binding_at(bindings, slot);
  if (!binding) return "-";
  return slot == BindingCapture::PAD_SLOT ? key_bindings::pad_button_name(binding->code)
                                          : key_bindings::key_name(*binding);
}

std::string action_caption(const std::string& action) {
  // Builds the translation key: an action called "dash" would give "ACTION_DASH".
  return "ACTION_" + engine::to_upper(action);
}

}  // namespace

ControlsTab::ControlsTab() : VBoxContainer("controls"), capture_(settings()) {
  add_constant_override("separation", 0);
  const std::vector<std::string>& actions = key_bindings::actions();
  // Sized up front, so that each row can be filled by its action's index.
  rows_.resize(actions.size());
  for (size_t a = 0; a < actions.size(); ++a) {
    auto* row = add_child(std::make_unique<HBoxContainer>(actions[a]));
    row->custom_minimum_size = {ROW_WIDTH, ROW_HEIGHT};
    row->add_constant_override("separation", 2);
    Label* caption = row->add_child(std::make_unique<Label>("caption"));
    caption->size_flags_horizontal = SIZE_EXPAND_FILL;
    caption->vertical_alignment = VerticalAlign::CENTER;
    caption->add_color_override("font_color", CONTROLS_TAB_CAPTION_COLOR);
    rows_[a].caption = caption;
    for (int slot = 0; slot < SLOTS; ++slot) {
      BookButton* button = add_button(*row, "slot_" + std::to_string(slot), SLOT_WIDTH, ROW_HEIGHT);
      // The indices are captured by value, because the loop variables are gone by the time a
      // button is pressed.
      button->pressed.connect(this, [this, a, slot] { _on_slot_pressed(a, slot); });
      rows_[a].slots[size_t(slot)] = button;
    }
  }
  // The prompt, then reset; swap and cancel take reset's place while a conflict waits.
  auto* line = add_child(std::make_unique<HBoxContainer>("reset"));
  line->custom_minimum_size = {ROW_WIDTH, BUTTON_HEIGHT};
  line->add_constant_override("separation", 2);
  prompt_ = line->add_child(std::make_unique<Label>("prompt"));
  prompt_->autowrap = true;
  prompt_->size_flags_horizontal = SIZE_EXPAND_FILL;
  prompt_->vertical_alignment = VerticalAlign::CENTER;
  prompt_->add_color_override("font_color", PROMPT_COLOR);
  reset_ = add_button(*line, "reset_button", CONTROLS_TAB_BUTTON_WIDTH, BUTTON_HEIGHT);
  reset_->set_text_label("RESET_CONTROLS");
  reset_->pressed.connect(this, &ControlsTab::_on_reset_pressed);
  swap_ = add_button(*line, "swap_button", CONTROLS_TAB_BUTTON_WIDTH, BUTTON_HEIGHT);
  swap_->set_text_label("SWAP");
  swap_->pressed.connect(this, &ControlsTab::_on_swap_pressed);
  cancel_ = add_button(*line, "cancel_button", CONTROLS_TAB_BUTTON_WIDTH, BUTTON_HEIGHT);
  cancel_->set_text_label("CANCEL");
  cancel_->pressed.connect(this, &ControlsTab::_on_cancel_pressed);
  swap_->hide();
  cancel_->hide();
}

void ControlsTab::_ready() {
  // Ahead of the interface, so that a captured key neither moves the focus nor closes the screen.
  if (engine::Input* input = engine::Input::current())
    input_connection_ = input->input_event.connect(this, &ControlsTab::_on_input_event);
  // A change in the general category can bring another language, which alters captions, font and
  // column widths as well as the slots.
  global().settings_changed.connect(this, [this](const std::string& category, const std::string&) {
    if (category == key_bindings::SECTION || category == "general") refresh();
  });
  refresh();
}

void ControlsTab::_exit_tree() {
  // Ends what _ready connected, so a tab outside the tree no longer takes input events.
  input_connection_.disconnect();
}

void ControlsTab::refresh() {
  const std::string& language = settings().get_language();
  const auto font = ui_font(UiFontSize::SMALL, language);
  const std::vector<std::string>& actions = key_bindings::actions();
  for (size_t a = 0; a < actions.size(); ++a) {
    const ActionBindings bindings = key_bindings::stored(settings(), actions[a]);
    rows_[a].caption->set_text(engine::tr(action_caption(actions[a])));
    rows_[a].caption->add_font_override(font);
    for (int slot = 0; slot < SLOTS; ++slot) {
      BookButton* button = rows_[a].slots[size_t(slot)];
      // An empty slot() equals no Slot, so when nothing is captured no button is marked.
      const bool awaited = capture_.slot() == BindingCapture::Slot{actions[a], slot};
      button->get_label()->add_font_override(font);
      // The dots show only while input is awaited. During a conflict the slot keeps its highlight
      // but shows its stored binding again, since nothing has been replaced yet.
      button->set_text_label(awaited && capture_.capturing() ? AWAITING : slot_text(bindings, slot));
      button->set_bg_color(awaited ? CAPTURE_COLOR : SLOT_COLOR);
    }
  }
  for (BookButton* button : {reset_, swap_, cancel_}) {
    button->get_label()->add_font_override(font);
    button->refresh_text();
  }
  prompt_->add_font_override(font);
  // Runs after the new texts and fonts are set, as the widths are measured from them.
  align_columns();
  std::string prompt;
  if (capture_.capturing()) {
    prompt = engine::tr(capture_.slot()->index == BindingCapture::PAD_SLOT ? "PRESS_BUTTON" : "PRESS_KEY");
  } else if (const auto& holder = capture_.conflict()) {
    // The holder's slot index tells whether the captured code is a joypad button or a key.
    const std::string name = holder->index == BindingCapture::PAD_SLOT
                                 ? key_bindings::pad_button_name(capture_.captured().code)
                                 : key_bindings::key_name(capture_.captured());
    prompt = engine::translations().tr_format(
        "BINDING_CONFLICT", {{"key", name}, {"action", engine::tr(action_caption(holder->action))}});
  }
  const bool conflict = capture_.conflict().has_value();
  reset_->set_visible(!conflict);
  swap_->set_visible(conflict);
  cancel_->set_visible(conflict);
  // The signal goes out only when the wording differs, so listeners are not called for every
  // refresh.
  if (prompt != prompt_->get_text()) {
    prompt_->set_text(prompt);
    prompt_changed.emit();
  }
}

void ControlsTab::align_columns() {
  // Each column as wide as its widest name, so that the slots line up from row to row.
  for (int slot = 0; slot < SLOTS; ++slot) {
    float widest = 0.0f;
    for (const Row& row : rows_) {
      BookButton* button = row.slots[size_t(slot)];
      // The loop below leaves each button at its column's old maximum, so the text is refreshed
      // before measuring. Widths of 36, 50 and 41 then all become 50.
      button->refresh_text();
      widest = std::max(widest, button->custom_minimum_size.x);
    }
    for (const Row& row : rows_) row.slots[size_t(slot)]->custom_minimum_size.x = widest;
  }
}

void ControlsTab::_on_slot_pressed(size_t action, int slot) {
  // begin also drops a conflict still waiting, so choosing another slot abandons that question
  // without storing anything.
  capture_.begin({key_bindings::actions()[action], slot});
  refresh();
}

void ControlsTab::_on_input_event(const engine::InputEvent& event) {
  // With no slot in capture the event passes on untouched, which is the normal case.
  if (!capture_.slot()) return;
  // A tab hidden in the middle of a capture must not go on swallowing keys; the capture ends and
  // this event is left to the interface.
  if (!is_visible_in_tree()) {
    cancel_capture();
    return;
  }
  if (capture_.conflict()) {
    // Backing out of the question cancels it rather than the whole screen.
    if (engine::Input::current()->get_input_map().event_is_action_pressed(event, "ui_cancel")) {
      event.mark_handled();
      _on_cancel_pressed();
    }
    // Other events pass through during a conflict, so that the swap and cancel buttons can be
    // reached.
    return;
  }
  // Nothing reaches the interface while a key or button is awaited.
  if (event.type != engine::InputEventType::KEY && event.type != engine::InputEventType::JOYPAD_BUTTON &&
      event.type != engine::InputEventType::MOUSE_BUTTON &&
      event.type != engine::InputEventType::SCREEN_TOUCH)
    return;
  // Marked before take decides, so releases and repeats that it ignores are held back from the
  // interface too.
  event.mark_handled();
  // Copied, because take clears the capture's slot when it binds or cancels, and the focus still
  // has to return there.
  const BindingCapture::Slot slot = *capture_.slot();
  switch (capture_.take(event)) {
    case BindingCapture::Result::IGNORED:
      return;
    case BindingCapture::Result::CONFLICT:
      // refresh comes first, as it is what makes the swap button visible before it gets the focus.
      refresh();
      swap_->grab_focus();
      return;
    case BindingCapture::Result::BOUND:
    case BindingCapture::Result::CANCELLED:
      refresh();
      focus_slot(slot);
      return;
  }
}

// Finds the row by the action's name, since a Slot carries no row index; an unknown name leaves
// the focus where it is.
void ControlsTab::focus_slot(const BindingCapture::Slot& slot) {
  const std::vector<std::string>& actions = key_bindings::actions();
  for (size_t a = 0; a < actions.size(); ++a) {
    if (actions[a] == slot.action) rows_[a].slots[size_t(slot.index)]->grab_focus();
  }
}

// Unlike _on_cancel_pressed, this leaves the focus alone, which suits a tab that is no longer
// visible.
void ControlsTab::cancel_capture() {
  if (!capture_.slot()) return;
  capture_.cancel();
  refresh();
}

void ControlsTab::_on_reset_pressed() {
  // Ends a capture first, so that the refresh below shows no slot as awaited.
  capture_.cancel();
  key_bindings::reset(settings());
  settings().save_settings();
  refresh();
}

void ControlsTab::_on_swap_pressed() {
  if (!capture_.conflict()) return;
  // A copy again: swap ends the capture and clears the slot that the focus goes back to.
  const BindingCapture::Slot slot = *capture_.slot();
  capture_.swap();
  refresh();
  focus_slot(slot);
}

void ControlsTab::_on_cancel_pressed() {
  // Both the button and "ui_cancel" arrive here; without a slot there is nothing to copy or
  // cancel.
  if (!capture_.slot()) return;
  const BindingCapture::Slot slot = *capture_.slot();
  capture_.cancel();
  refresh();
  focus_slot(slot);
}

}  // namespace game
