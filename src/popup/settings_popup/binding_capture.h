#pragma once
// Rebinding one slot of an action (one of its two keys, or its joypad button): after
// `begin`, the next key press (for a key slot) or joypad button press (for the button
// slot) is bound and stored. A key or button that another action holds is not taken at
// once: it waits as a conflict until the player swaps (the other action gets this
// slot's old binding) or cancels. Escape, a click or a touch cancels a capture, and so
// does a joypad button while a key is awaited, so that no device leaves the player stuck.
// Escape can therefore never be bound, and the interface's own keys stay as they are.

#include <optional>
#include <string>

#include "engine/input/input_binding.h"
#include "engine/input/input_event.h"
#include "src/core/key_bindings.h"

namespace game {

class Settings;

class BindingCapture {
 public:
  static constexpr int PAD_SLOT = int(ActionBindings::MAX_KEYS);

  struct Slot {
    std::string action;
    int index = 0;  // 0 or 1: a key; PAD_SLOT: the joypad button
    bool operator==(const Slot&) const = default;
  };
  enum class Result { IGNORED, BOUND, CONFLICT, CANCELLED };

  explicit BindingCapture(Settings& settings) : settings_(settings) {}

  void begin(Slot slot);
  // Takes an event while capturing; IGNORED for one that neither binds nor cancels.
  Result take(const engine::InputEvent& event);
  // Resolves the conflict: both actions' bindings stored, swapped.
  void swap();
  void cancel();

  bool capturing() const { return slot_.has_value() && !conflict_; }
  const std::optional<Slot>& slot() const { return slot_; }
  // The other action's slot that holds the captured key or button.
  const std::optional<Slot>& conflict() const { return conflict_; }
  const engine::InputBinding& captured() const { return captured_; }

 private:
  // The binding the event brings for the slot in capture, if any.
  std::optional<engine::InputBinding> binding_of(const engine::InputEvent& event) const;
  std::optional<Slot> holder_of(const engine::InputEvent& event) const;
  Result bind(const engine::InputBinding& binding, const engine::InputEvent& event);

  Settings& settings_;
  std::optional<Slot> slot_;
  std::optional<Slot> conflict_;
  engine::InputBinding captured_;
};

// The binding in one slot of an action's bindings, if it holds one.
std::optional<engine::InputBinding> binding_at(const ActionBindings& bindings, int index);
// Puts `binding` into the slot, or empties the slot for none.
void set_binding_at(ActionBindings& bindings, int index, const std::optional<engine::InputBinding>& binding);

}  // namespace game
