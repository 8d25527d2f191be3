/*
 * Shows one HUD slot per consumable id. A map of handles answers repeated requests with the slot
 * already made, while new slots join the container through a deferred add. Releasing forgets the
 * id and queues the node for freeing.
 */
#include "src/components/slot_bars/consumable_slots.h"

#include "engine/core/scene_registry.h"
#include "src/classes/data_record.h"
#include "src/core/typed_scene.h"

namespace game {

namespace {
constexpr int SEPARATION = 2;
}  // namespace

ConsumableSlots::ConsumableSlots(std::string name) : engine::ui::MarginContainer(std::move(name)) {
  mouse_filter = engine::ui::MouseFilter::IGNORE;
  container_ = add_child(std::make_unique<engine::ui::HBoxContainer>("container"));
  container_->mouse_filter = engine::ui::MouseFilter::IGNORE;
  container_->add_constant_override("separation", SEPARATION);
}

engine::Handle<engine::Node> ConsumableSlots::add(const std::shared_ptr<DataRecord>& data) {
  if (!data) return {};
  const std::string id = data->id();
  if (HudSlot* shown = get_node_from_data(*data)) return shown;
  std::unique_ptr<HudSlot> made = instantiate_own_scene<HudSlot>(HudSlot::SCENE);
  HudSlot* slot = made.get();
  // Consumables have no level.
  if (engine::Node* label = slot->get_label()) slot->remove_child(label);
  slot->use_time_left_gauge();
  slot->show_filled(data->text("icon"), {});
  // Recorded before the deferred add takes effect, so a second call for the same id in that frame
  // finds this slot and makes no duplicate.
  slot_data_[id] = slot;
  return container_->add_child_deferred(std::move(made)).as<engine::Node>();
}

void ConsumableSlots::release_slot(const std::shared_ptr<DataRecord>& data) {
  if (!data) return;
  auto it = slot_data_.find(data->id());
  if (it == slot_data_.end()) return;
  if (HudSlot* slot = it->second.get()) slot->queue_free();
  // Forgotten at once although the node is only queued, so adding the same id again builds a fresh
  // slot.
  slot_data_.erase(it);
}

HudSlot* ConsumableSlots::get_node_from_data(const DataRecord& data) const {
  auto it = slot_data_.find(data.id());
  return it == slot_data_.end() ? nullptr : it->second.get();
}

}  // namespace game
