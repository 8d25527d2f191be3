#pragma once
// The HUD's spell bar: four autocast slots filled from the first in the order the
// spells are learned, and the ultimate's slot in a wrapper that also holds a touch
// button to fire it. The ultimate's frame turns green while its gauge reads 0 or
// less, which its caster keeps true exactly while the ultimate can be fired.
// Casters, the upgrade and the chest screens call it through `Global.hud_spell_slots`.

#include <optional>
#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/box_container.h"
#include "engine/ui/margin_container.h"
#include "src/components/hud_slot/hud_slot.h"

namespace game {

class DataRecord;

class SpellSlots : public engine::ui::MarginContainer {
 public:
  struct AutocastState {
    // The next autocast slot to fill; also how many are filled.
    int current_slot_index = 0;
    int max_slot_index = 3;
  };
  struct SlotData {
    AutocastState autocast;
    // The id ("spell_" prefix kept) of the spell in the ultimate slot.
    std::optional<std::string> ultimate;
  };
  static constexpr int ULTIMATE_INDEX = 4;
  // The wrapper grows by this on touch devices, and its touch area is this large.
  static constexpr engine::Vec2 TOUCH_GROWTH{16.0f, 16.0f};
  static constexpr engine::Vec2 TOUCH_AREA{40.0f, 40.0f};

  explicit SpellSlots(std::string name = "spell_slots");

  // Its `type` is SPELL_TYPE.ULTIMATE (by name or number).
  static bool is_ultimate(const DataRecord& data);

  bool has_empty_slot() const;
  bool can_add(const DataRecord& data) const;
  // The slot now showing the spell, or null when `can_add` is false. The caster keeps
  // it and drives its gauge and label.
  HudSlot* add_spell(const DataRecord& data);
  // Empties the ultimate slot, or else the last filled autocast slot.
  void release_slot(const DataRecord& data);

  void _on_touch_screen_button_pressed();

  const SlotData& get_slot_data() const { return slot_data_; }
  HudSlot* get_autocast_slot(int index) const;
  HudSlot* get_ultimate_slot() const;
  engine::ui::Control* get_ultimate_wrapper() const;
  engine::ui::BaseButton* get_touch_screen_button() const;

  engine::Color empty_slot_color = HudSlot::EMPTY_SLOT_COLOR;

 protected:
  void _ready() override;

 private:
  void _on_ultimate_value_changed(double value);

  SlotData slot_data_;
  engine::ui::HBoxContainer* container_;
};

}  // namespace game
