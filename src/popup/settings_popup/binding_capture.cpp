/*
 * Moves between three states: idle, capturing (slot_ set) and conflict (slot_ and conflict_ both
 * set). begin starts a capture, take feeds it events, and bind either stores the result or parks
 * it in captured_ for swap. Bindings are read afresh from the settings, changed as copies and
 * stored back, and each successful end goes through cancel to return to idle.
 */
#include "src/popup/settings_popup/binding_capture.h"

#include <SDL_keycode.h>

#include <cassert>

#include "src/core/settings.h"

namespace game {

using engine::InputBinding;
using engine::InputEvent;
using engine::InputEventType;

std::optional<InputBinding> binding_at(const ActionBindings& bindings, int index) {
  if (index == BindingCapture::PAD_SLOT) {
    if (!bindings.pad_button) return std::nullopt;
    return InputBinding::joypad_button(*bindings.pad_button);
  }
  if (index < 0 || size_t(index) >= bindings.keys.size()) return std::nullopt;
  return bindings.keys[size_t(index)];
}

// Keys are kept without gaps. Emptying key 0 of {A, B} moves B to index 0, and filling index 1 of
// an empty list appends at index 0.
void set_binding_at(ActionBindings& bindings, int index, const std::optional<InputBinding>& binding) {
  if (index == BindingCapture::PAD_SLOT) {
    bindings.pad_button = binding ? std::optional<int>(binding->code) : std::nullopt;
    return;
  }
  assert(index >= 0 && size_t(index) < ActionBindings::MAX_KEYS && "no such key slot");
  if (size_t(index) < bindings.keys.size()) {
    if (binding) {
      bindings.keys[size_t(index)] = *binding;
    } else {
      bindings.keys.erase(bindings.keys.begin() + index);
    }
  } else if (binding) {
    bindings.keys.push_back(*binding);
  }
}

void BindingCapture::begin(Slot slot) {
  assert((slot.index == PAD_SLOT || (slot.index >= 0 && size_t(slot.index) < ActionBindings::MAX_KEYS)) &&
         "no such slot");
  slot_ = std::move(slot);
  conflict_.reset();
}

void BindingCapture::cancel() {
  slot_.reset();
  conflict_.reset();
}

// Needs a slot in capture, as it reads slot_ unchecked. A key press for the joypad slot yields
// nothing, so the capture goes on waiting.
std::optional<InputBinding> BindingCapture::binding_of(const InputEvent& event) const {
  const bool pad_slot = slot_->index == PAD_SLOT;
  if (event.type == InputEventType::KEY && !pad_slot && event.keycode != SDLK_UNKNOWN)
    return InputBinding::key(event.keycode);
  if (event.type == InputEventType::JOYPAD_BUTTON && pad_slot)
    return InputBinding::joypad_button(event.button_index);
  return std::nullopt;
}

std::optional<BindingCapture::Slot> BindingCapture::holder_of(const InputEvent& event) const {
  for (const std::string& action : key_bindings::actions()) {
    const ActionBindings held = key_bindings::stored(settings_, action);
    // PAD_SLOT follows the last key index, so one loop covers the keys and the button; unfilled
    // slots come back empty and are skipped.
    for (int index = 0; index <= PAD_SLOT; ++index) {
      const std::optional<InputBinding> binding = binding_at(held, index);
      // A key held by its place counts as well as one held by its name.
      if (binding && binding->concerns(event)) return Slot{action, index};
    }
  }
  return std::nullopt;
}

BindingCapture::Result BindingCapture::take(const InputEvent& event) {
  // Releases and repeats are dropped, so letting go of the key that started the capture does not
  // end it.
  if (!capturing() || !event.pressed || event.echo) return Result::IGNORED;
  // Tested before binding_of, which would accept Escape as an ordinary key.
  const bool cancels = (event.type == InputEventType::KEY && event.keycode == SDLK_ESCAPE) ||
                       event.type == InputEventType::MOUSE_BUTTON ||
                       event.type == InputEventType::SCREEN_TOUCH ||
                       (event.type == InputEventType::JOYPAD_BUTTON && slot_->index != PAD_SLOT);
  if (cancels) {
    cancel();
    return Result::CANCELLED;
  }
  const std::optional<InputBinding> binding = binding_of(event);
  if (!binding) return Result::IGNORED;
  return bind(*binding, event);
}

BindingCapture::Result BindingCapture::bind(const InputBinding& binding, const InputEvent& event) {
  ActionBindings own = key_bindings::stored(settings_, slot_->action);
  const std::optional<Slot> holder = holder_of(event);
  // Nothing is stored yet; slot_ stays set, as swap needs both slots.
  if (holder && holder->action != slot_->action) {
    captured_ = binding;
    conflict_ = holder;
    return Result::CONFLICT;
  }
  if (holder && holder->index != slot_->index) {
    // The action's other key: the two trade places.
    set_binding_at(own, holder->index, binding_at(own, slot_->index));
  }
  // With only A bound at index 0 and A pressed for slot 1, the trade first empties index 0, then A
  // is appended there again. Pressing the slot's own key changes nothing.
  if (!holder || holder->index != slot_->index) set_binding_at(own, slot_->index, binding);
  key_bindings::store(settings_, slot_->action, own);
  settings_.save_settings();
  cancel();
  return Result::BOUND;
}

void BindingCapture::swap() {
  assert(conflict_ && "no conflict to swap");
  ActionBindings own = key_bindings::stored(settings_, slot_->action);
  ActionBindings other = key_bindings::stored(settings_, conflict_->action);
  // The other action gets the old binding first, before the next line overwrites it; if this slot
  // was empty, the other one is emptied.
  set_binding_at(other, conflict_->index, binding_at(own, slot_->index));
  set_binding_at(own, slot_->index, captured_);
  key_bindings::store(settings_, conflict_->action, other);
  key_bindings::store(settings_, slot_->action, own);
  settings_.save_settings();
  cancel();
}

}  // namespace game
