#pragma once
// The HUD's consumable bar: one slot per timed consumable in effect, in the order
// they began, its gauge showing the time left (no level label). Timed modifiers add
// and release their slots through `Global.hud_consumable_slots`; slots enter and
// leave the bar at the end of the frame.

#include <map>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/margin_container.h"
#include "src/components/hud_slot/hud_slot.h"
#include "src/components/timed_modifier/modifier_icon_bar.h"

namespace game {

class ConsumableSlots : public engine::ui::MarginContainer, public ModifierIconBar {
 public:
  explicit ConsumableSlots(std::string name = "consumable_slots");

  // The consumable's slot: the one it already has, or a new one placed at the end of
  // the frame. The caller feeds its gauge through `set_progress`.
  engine::Handle<engine::Node> add(const std::shared_ptr<DataRecord>& data) override;
  // Frees the consumable's slot at the end of the frame, if it has one.
  void release_slot(const std::shared_ptr<DataRecord>& data) override;
  HudSlot* get_node_from_data(const DataRecord& data) const;

  engine::Color empty_slot_color = HudSlot::EMPTY_SLOT_COLOR;

 private:
  std::map<std::string, engine::Handle<HudSlot>, std::less<>> slot_data_;
  engine::ui::HBoxContainer* container_;
};

}  // namespace game
