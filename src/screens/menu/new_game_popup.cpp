/*
 * Lets the player pick a slot and a difficulty and then starts the run. The constructor lays out
 * the difficulty row and the start button once, while open() throws away the buttons of both rows
 * and builds them again from the saved slots and difficulties(). Pressing one only changes
 * selected_slot or selected_difficulty, redraws the marks and passes the focus on; nothing is
 * saved until the start button's handler runs.
 */
#include "src/screens/menu/new_game_popup.h"

#include <cassert>

#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/services.h"

namespace game {

namespace {

constexpr float DIFFICULTY_WIDTH = 74.0f;
constexpr engine::Color START_COLOR = engine::Color::rgba8(0x6b, 0x3e, 0x75);

// The name a button is added under and later looked up by, so index 1 is "difficulty_1" in both
// places.
std::string difficulty_name(int index) {
  return "difficulty_" + std::to_string(index);
}

}  // namespace

NewGamePopup::NewGamePopup() : SlotPopup("new_game_popup", "NEW_GAME") {
  difficulty_controls_ =
      container_->add_child(std::make_unique<BookButtonContainer>("difficulty_controls", false));
  difficulty_controls_->alignment = engine::ui::BoxContainer::Alignment::CENTER;
  difficulty_controls_->add_constant_override("separation", 7);
  // Slots, then difficulties, then the actions.
  container_->move_child(difficulty_controls_, 1);
  new_game_button_ = make_solid_button(*actions_, "new_game_button", "START");
  // The way forward stands out from the choices above it.
  new_game_button_->set_bg_color(START_COLOR);
  new_game_button_->custom_minimum_size = {72.0f, BUTTON_HEIGHT};
  new_game_button_->pressed.connect(this, &NewGamePopup::_on_new_game_button_pressed);
}

// The row is empty until open() has filled it, so an earlier call, or an index outside the row,
// trips the assert. Where asserts are compiled out the result is null, which the callers test for.
SolidButton* NewGamePopup::get_difficulty_button(int index) const {
  auto* button = difficulty_controls_->get_node_as<SolidButton>(difficulty_name(index));
  assert(button && "every difficulty has its button");
  return button;
}

void NewGamePopup::open() {
  show();
  // Emptied first, so that the loop can tell "no empty slot found yet" from a slot already picked.
  selected_slot.reset();
  clear_slot_buttons();
  for (int index = 0; index < slot_size; ++index) {
    const engine::Value slot = persistent().get_slot_data(index);
    SolidButton* button = add_slot_button(index, slot);
    button->toggle_mode = true;
    button->pressed.connect(this, [this, index] { _on_slot_pressed(index); });
    // Accepting the slot already marked still has to move the focus to the start button.
    button->pressed_again.connect(this, [this, index] { _on_slot_pressed(index); });
    // Only the first empty slot is taken: with slot 0 used and slots 1 and 2 empty, 1 is picked
    // and 2 leaves it alone.
    if (slot.is_null() && !selected_slot) selected_slot = index;
  }
  if (!selected_slot) selected_slot = 0;
  show_chosen_slot();

  // The old buttons go before new ones take the same names, since the lookups go by name.
  Global::node_remove_children(*difficulty_controls_);
  const auto& list = difficulties();
  for (int index = 0; index < int(list.size()); ++index) {
    SolidButton* button =
        make_solid_button(*difficulty_controls_, difficulty_name(index), list[size_t(index)].label);
    button->custom_minimum_size = {DIFFICULTY_WIDTH, BUTTON_HEIGHT};
    button->get_label()->uppercase = false;
    button->toggle_mode = true;
    button->set_pressed_no_signal(index == selected_difficulty);
    button->pressed.connect(this, [this, index] { _on_difficulty_pressed(index); });
    // Accepting the difficulty already chosen moves on as choosing it would.
    button->pressed_again.connect(this, [this, index] { _on_difficulty_pressed(index); });
  }
  // Whatever difficulty is chosen, the focus starts in the middle of the row.
  if (SolidButton* normal = get_difficulty_button(1)) normal->grab_focus();
}

void NewGamePopup::show_chosen_slot() {
  for (int index = 0; index < slot_size; ++index) {
    // Exactly the chosen slot is marked, as in a radio group. An empty selected_slot equals no
    // index, so it would leave the row unmarked.
    if (SolidButton* button = get_slot_button(index)) button->set_pressed_no_signal(selected_slot == index);
  }
}

void NewGamePopup::_on_slot_pressed(int index) {
  selected_slot = index;
  show_chosen_slot();
  new_game_button_->grab_focus();
}

void NewGamePopup::_on_difficulty_pressed(int index) {
  selected_difficulty = index;
  for (int i = 0; i < int(difficulties().size()); ++i) {
    // Set without the signal, which is connected to this very handler.
    if (SolidButton* button = get_difficulty_button(i)) button->set_pressed_no_signal(i == index);
  }
  // The focus goes from difficulty to slot to start, so three accepts in a row from the opening
  // begin a run with the choices offered.
  if (SolidButton* slot = get_slot_button(selected_slot.value_or(0))) slot->grab_focus();
}

void NewGamePopup::_on_new_game_button_pressed() {
  Global& hub = global();
  // The difficulty and the current slot are set before the reset, which takes no arguments and
  // relies on what is already in place.
  hub.session.difficulty = difficulties()[size_t(selected_difficulty)].id;
  persistent().set_current_slot(selected_slot.value_or(0));
  // No confirmation: a slot that held a run is written afresh.
  hub.reset_current_slot();
  hub.change_scene(Global::main_scene);
}

}  // namespace game
