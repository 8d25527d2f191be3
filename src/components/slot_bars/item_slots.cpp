/*
 * Fills a fixed row of slots from left to right and empties it from the right. One counter serves
 * as both the number of filled slots and the index of the next free one, while a map from item id
 * to slot lets callers find an item's slot later.
 */
#include "src/components/slot_bars/item_slots.h"

#include "src/classes/data_record.h"

namespace game {

namespace {
constexpr int ITEM_SLOTS_SEPARATION = 2;
}  // namespace

ItemSlots::ItemSlots(std::string name) : engine::ui::MarginContainer(std::move(name)) {
  mouse_filter = engine::ui::MouseFilter::IGNORE;
  container_ = add_child(std::make_unique<engine::ui::HBoxContainer>("container"));
  container_->mouse_filter = engine::ui::MouseFilter::IGNORE;
  container_->add_constant_override("separation", ITEM_SLOTS_SEPARATION);
  for (int i = 0; i < SLOT_COUNT; ++i) {
    container_->add_child(std::make_unique<HudSlot>("slot_" + std::to_string(i)));
  }
}

// The sign is checked before the cast, since a negative index would turn into a huge size_t.
HudSlot* ItemSlots::get_slot(int index) const {
  return index >= 0 ? dynamic_cast<HudSlot*>(container_->get_child(size_t(index))) : nullptr;
}

void ItemSlots::_ready() {
  for (const auto& child : container_->get_children()) {
    auto* slot = dynamic_cast<HudSlot*>(child.get());
    if (!slot) continue;
    slot->show_empty(empty_slot_color);
    // Items have no cooldown to show.
    if (engine::Node* gauge = slot->get_cooldown()) slot->remove_child(gauge);
  }
}

// With the default limit of 4, the fifth add moves the counter from 4 to 5, and 5 <= 4 ends the
// filling.
bool ItemSlots::has_empty_slot() const {
  return current_slot_index_ <= max_slot_index;
}

bool ItemSlots::can_add(const DataRecord& /*data*/) const {
  return has_empty_slot();
}

HudSlot* ItemSlots::add(const DataRecord& data) {
  HudSlot* slot = has_empty_slot() ? get_slot(current_slot_index_) : nullptr;
  if (!slot) return nullptr;
  ++current_slot_index_;
  slot->show_filled(data.text("icon"), std::to_string(data.level()));
  slot_data_[data.id()] = slot;
  return slot;
}

void ItemSlots::release_slot(const DataRecord& data) {
  slot_data_.erase(data.id());
  if (current_slot_index_ <= 0) return;
  // The decrement comes first because the counter points one past the last filled slot: with three
  // items it goes from 3 to 2 and slot_2 is emptied.
  if (HudSlot* slot = get_slot(--current_slot_index_)) slot->show_empty(empty_slot_color);
}

HudSlot* ItemSlots::get_node_from_data(const DataRecord& data) const {
  auto it = slot_data_.find(data.id());
  return it == slot_data_.end() ? nullptr : it->second.get();
}

}  // namespace game
