/*
 * Turns the GUI's focus changes into a sound for moves within one container. While in the tree it
 * listens for a new focus owner and compares it with the last one remembered; if both lie inside,
 * the sound is scheduled for a frame later. The remembered control may also be one outside the
 * container, so coming back in from elsewhere stays silent.
 */
#include "src/components/buttons/book_button_container.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui.h"
#include "src/components/buttons/book_button.h"
#include "src/core/services.h"
#include "src/core/sfx.h"

namespace game {

namespace {

// A book button's own press state; other buttons' press attempt.
bool is_pressing(const engine::ui::Control& control) {
  // Tested first, because a BookButton is a BaseButton too and would otherwise be read through the
  // general test.
  if (const auto* book = dynamic_cast<const BookButton*>(&control)) return book->pressing;
  if (const auto* button = dynamic_cast<const engine::ui::BaseButton*>(&control))
    return button->is_pressing();
  return false;
}

}  // namespace

BookButtonContainer::BookButtonContainer(std::string name, bool vertical)
    : engine::ui::BoxContainer(vertical, std::move(name)) {
  mouse_filter = engine::ui::MouseFilter::IGNORE;
}

void BookButtonContainer::_enter_tree() {
  if (engine::ui::Gui* gui = engine::ui::Gui::find(get_tree())) {
    focus_connection_ = gui->focus_owner_changed.connect(this, &BookButtonContainer::_on_focus_owner_changed);
  }
}

void BookButtonContainer::_exit_tree() {
  focus_connection_.disconnect();
  last_focus_control.reset();
}

void BookButtonContainer::_visibility_changed() {
  // Forgetting the control makes the next focus after a reopening count as a first entry, which is
  // silent.
  if (!visible) last_focus_control.reset();
}

bool BookButtonContainer::holds(const engine::ui::Control* control) const {
  return control && control->is_inside_tree() && is_ancestor_of(control);
}

void BookButtonContainer::_on_focus_owner_changed(engine::ui::Control* control) {
  if (!control || !is_visible_in_tree()) return;
  if (holds(control) && holds(last_focus_control.get())) {
    // A focused control that is no button itself is represented by its first child.
    engine::Node* button = dynamic_cast<engine::ui::BaseButton*>(control) ? control : control->get_child(0);
    play_focus_sound_unless_pressed(dynamic_cast<engine::ui::Control*>(button));
  }
  // Updated only after the comparison above, which needs the previous owner.
  last_focus_control = control;
}

void BookButtonContainer::play_focus_sound_unless_pressed(engine::Handle<engine::ui::Control> button) {
  // A click focuses and presses in the same moment: a frame later it reads as pressing.
  engine::Handle<engine::SceneTreeTimer> wait = get_tree()->create_timer(0.0, true);
  // The lambda holds a handle, so a button freed during the wait reads as null and plays nothing.
  wait->timeout.connect(this, [button] {
    const engine::ui::Control* shown = button.get();
    if (shown && !is_pressing(*shown) && Services::current()) sfx().add_button_focus();
  });
}

}  // namespace game
