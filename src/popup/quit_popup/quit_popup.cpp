/*
 * Builds a framed question with a text and two buttons, and holds the game paused while it is
 * visible. Opening records the pause state and then pauses; hiding, by whichever route, ends in
 * the visibility hook, which resumes the game only if it was running before. The cancel button
 * therefore just hides the popup.
 */
#include "src/popup/quit_popup/quit_popup.h"

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/i18n/translation.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game {

namespace {

const engine::SceneRegistration kQuitPopupScene{QuitPopup::SCENE,
                                                [] { return std::make_unique<QuitPopup>(); }};

constexpr float QUIT_TEXT_WIDTH = 200.0f;

}  // namespace

QuitPopup::QuitPopup() : FramedScreen("quit_popup", "QUIT_TITLE", false) {
  text_ = get_body()->add_child(std::make_unique<engine::ui::Label>("text"));
  text_->mouse_filter = engine::ui::MouseFilter::IGNORE;
  text_->autowrap = true;
  text_->horizontal_alignment = engine::TextAlign::CENTER;
  text_->custom_minimum_size.x = QUIT_TEXT_WIDTH;
  add_button("cancel_button", "QUIT_CANCEL")->pressed.connect(this, &QuitPopup::_on_cancel_button_pressed);
  add_button("confirm_button", "QUIT_CONFIRM")->pressed.connect(this, &QuitPopup::_on_confirm_button_pressed);
}

void QuitPopup::open() {
  // Read before the pause below; the other way round it would hold true and hiding would never
  // resume the game.
  paused = get_tree()->is_paused();
  global().set_paused(true);
  // Keeping the run is the safe answer: it takes the focus.
  show_focused();
}

void QuitPopup::_on_confirm_button_pressed() {
  global().quit();
}

void QuitPopup::_apply_language() {
  text_->set_text(engine::tr("QUIT_TEXT"));
}

void QuitPopup::_visibility_changed() {
  FramedScreen::_visibility_changed();
  if (!visible && !paused) global().set_paused(false);
}

}  // namespace game
