/*
 * Continues a saved run: a lone slot goes straight to `_continue`, otherwise the popup lists the
 * slots found and each button leads there.
 */
#include "src/screens/menu/continue_popup.h"

#include <charconv>

#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/services.h"

namespace game {

ContinuePopup::ContinuePopup() : SlotPopup("continue_popup", "CONTINUE") {}

void ContinuePopup::open() {
  const engine::Value& data = persistent().data;
  const auto slots = data.find("slots");
  if (slots != data.end() && slots->is_object() && slots->size() == 1) {
    const std::string& key = slots->begin().key();
    int index = 0;
    // Slot keys are numbers as text: "2" gives index 2. A key that doesn't start with a number, or
    // overflows an int, falls through to the list.
    if (std::from_chars(key.data(), key.data() + key.size(), index).ec == std::errc{}) {
      _continue(index);
      return;
    }
  }
  show();
  clear_slot_buttons();
  SolidButton* first = nullptr;
  for (int index = 0; index < slot_size; ++index) {
    const engine::Value slot = persistent().get_slot_data(index);
    if (slot.is_null()) continue;
    SolidButton* button = add_slot_button(index, slot);
    button->pressed.connect(this, [this, index] { _continue(index); });
    if (!first) first = button;
  }
  if (first) first->grab_focus();
}

void ContinuePopup::_continue(int index) {
  Global& hub = global();
  // Set before the scene change, as the recorder reads this flag and the current slot when a game
  // scene is made.
  hub.session.use_persistent_data = true;
  persistent().set_current_slot(index);
  hub.change_scene(Global::main_scene);
}

}  // namespace game
