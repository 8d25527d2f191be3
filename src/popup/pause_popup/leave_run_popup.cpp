/*
 * Puts a question with two answers into the shared frame and names in it the wave a continued run
 * starts at. Stay is added first, which gives it the focus on opening.
 */
#include "src/popup/pause_popup/leave_run_popup.h"

#include "src/classes/formatter.h"
#include "src/core/persistent.h"
#include "src/core/services.h"

namespace game {

namespace {

constexpr float TEXT_WIDTH = 200.0f;

}  // namespace

LeaveRunPopup::LeaveRunPopup() : FramedScreen("leave_run_popup", "LEAVE_RUN_TITLE", false) {
  text_ = get_body()->add_child(std::make_unique<engine::ui::Label>("text"));
  text_->mouse_filter = engine::ui::MouseFilter::IGNORE;
  text_->autowrap = true;
  text_->horizontal_alignment = engine::TextAlign::CENTER;
  text_->custom_minimum_size.x = TEXT_WIDTH;
  add_button("stay_button", "LEAVE_RUN_STAY")->pressed.connect(this, &LeaveRunPopup::_on_stay_button_pressed);
  add_button("leave_button", "LEAVE_RUN_LEAVE")
      ->pressed.connect(this, &LeaveRunPopup::_on_leave_button_pressed);
}

int LeaveRunPopup::saved_wave() {
  // The stored index counts from 0 and defaults to 0: a stored 4 gives wave 5, no stored value
  // gives wave 1.
  return int(engine::value_number(persistent().get_data("game.wave_index", 0))) + 1;
}

void LeaveRunPopup::open() {
  // The saved wave may have moved on since the text was last written.
  _apply_language();
  show_focused();
}

void LeaveRunPopup::_on_leave_button_pressed() {
  // Calling an empty std::function would throw, so without a callback the press does nothing.
  if (on_leave) on_leave();
}

void LeaveRunPopup::_apply_language() {
  text_->set_text(Formatter::fill("LEAVE_RUN_TEXT", engine::Value{{"wave", saved_wave()}}));
}

}  // namespace game
