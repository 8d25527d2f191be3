/*
 * Builds the frame that the slot screens derive from: the constructor lays out the title, the slot
 * column and the action row, and `_ready` fills in the title and starts following the settings.
 * Slot buttons are found again by the name they were added under, so the column must be emptied
 * before it is filled anew, or two buttons would claim one name. A language change renews only the
 * title here; slot lines keep their texts until they are built again.
 */
#include "src/screens/menu/slot_popup.h"

#include <algorithm>

#include "engine/i18n/translation.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"
#include "src/popup/dialog_frame/dialog_frame.h"
#include "src/screens/menu/slot_line.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr int SLOT_SEPARATION = 5;

std::string slot_name(int index) {
  return "slot_" + std::to_string(index);
}

}  // namespace

// Built on the first call and kept for the rest of the run, so callers may hold on to the
// reference.
const std::vector<SlotPopup::Difficulty>& SlotPopup::difficulties() {
  static const std::vector<Difficulty> list = {
      {DIFFICULTIES::EASY, "EASY"}, {DIFFICULTIES::NORMAL, "NORMAL"}, {DIFFICULTIES::HARD, "HARD"}};
  return list;
}

SlotPopup::SlotPopup(std::string name, std::string title_key)
    : Popup(std::move(name)), title_key_(std::move(title_key)) {
  set_anchors_preset(LayoutPreset::FULL_RECT);
  auto [box, title] = add_dialog_frame(*this, SLOT_SEPARATION);
  title_ = title;
  container_ = box->add_child(std::make_unique<VBoxContainer>("container"));
  container_->add_constant_override("separation", SLOT_SEPARATION);
  slots_controls_ = container_->add_child(std::make_unique<BookButtonContainer>("slots_controls"));
  slots_controls_->add_constant_override("separation", 3);
  actions_ = container_->add_child(std::make_unique<HBoxContainer>("actions"));
  actions_->alignment = BoxContainer::Alignment::CENTER;
  actions_->add_constant_override("separation", 8);
  back_button_ = actions_->add_child(std::make_unique<BookButton>("back_button"));
  back_button_->set_text_label("BACK");
  back_button_->custom_minimum_size = {72.0f, BUTTON_HEIGHT};
  back_button_->focus_mode = FocusMode::ALL;
  // The pointer names a virtual method, so the override of a derived screen runs in place of the
  // plain hide.
  back_button_->pressed.connect(this, &SlotPopup::_on_back_button_pressed);
}

void SlotPopup::_ready() {
  apply_title_font();
  global().settings_changed.connect(this, &SlotPopup::_on_settings_changed);
}

void SlotPopup::_on_settings_changed(std::string category, std::string key) {
  if (category == "general" && key == "language") apply_title_font();
}

void SlotPopup::apply_title_font() {
  // The key is kept and translated afresh on each call, since both the text and the font depend on
  // the language.
  title_->set_text(engine::tr(title_key_));
  title_->add_font_override(ui_font(UiFontSize::TITLE, settings().get_language()));
}

void SlotPopup::_on_back_button_pressed() {
  hide();
}

SolidButton* SlotPopup::get_slot_button(int index) const {
  return slots_controls_->get_node_as<SolidButton>(slot_name(index));
}

void SlotPopup::clear_slot_buttons() {
  Global::node_remove_children(*slots_controls_);
}

SolidButton* SlotPopup::make_solid_button(engine::Node& parent, std::string name, std::string label_key) {
  auto* button = parent.add_child(std::make_unique<SolidButton>(std::move(name)));
  button->focus_mode = FocusMode::ALL;
  // The colours are read at creation; nothing here passes a later change of the two fields on to
  // existing buttons.
  button->set_bg_color(control_bg_color);
  button->set_label_color(text_color);
  if (!label_key.empty()) button->set_text_label(std::move(label_key));
  return button;
}

SolidButton* SlotPopup::add_slot_button(int index, const engine::Value& slot) {
  // The label key stays empty because the line added below supplies the text.
  SolidButton* button = make_solid_button(*slots_controls_, slot_name(index), {});
  std::unique_ptr<SlotLine> line = slot.is_null() ? std::make_unique<SlotLine>(index, text_color)
                                                  : std::make_unique<SlotLine>(slot, text_color, SLOT_WIDTH);
  line->set_anchors_preset(LayoutPreset::FULL_RECT);
  // A line that took two rows makes its button taller.
  button->custom_minimum_size = {SLOT_WIDTH, std::max(BUTTON_HEIGHT, line->get_combined_minimum_size().y)};
  // The height had to be measured before this point: the move hands the line to the button and
  // leaves `line` null.
  button->add_child_node(std::move(line));
  return button;
}

}  // namespace game
