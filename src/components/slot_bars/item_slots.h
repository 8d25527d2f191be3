#pragma once
// The HUD's item bar: five slots filled from the first, each with the item's icon and
// level and no gauge. The player adds and releases items and writes an upgraded
// item's level into its slot's label, through `Global.hud_item_slots`.

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/box_container.h"
#include "engine/ui/margin_container.h"
#include "src/components/hud_slot/hud_slot.h"

namespace game {

class DataRecord;

class ItemSlots : public engine::ui::MarginContainer {
 public:
  static constexpr int SLOT_COUNT = 5;

  explicit ItemSlots(std::string name = "item_slots");

  bool has_empty_slot() const;
  bool can_add(const DataRecord& data) const;
  // The slot now showing the item, or null when every slot is taken.
  HudSlot* add(const DataRecord& data);
  // Forgets the item and empties the last filled slot: the items refresher releases
  // every item in turn, so the bar ends empty.
  void release_slot(const DataRecord& data);
  // The item's slot, or null.
  HudSlot* get_node_from_data(const DataRecord& data) const;

  int get_current_slot_index() const { return current_slot_index_; }
  HudSlot* get_slot(int index) const;

  int max_slot_index = SLOT_COUNT - 1;
  engine::Color empty_slot_color = HudSlot::EMPTY_SLOT_COLOR;

 protected:
  void _ready() override;

 private:
  int current_slot_index_ = 0;
  std::map<std::string, engine::Handle<HudSlot>, std::less<>> slot_data_;
  engine::ui::HBoxContainer* container_;
};

}  // namespace game
