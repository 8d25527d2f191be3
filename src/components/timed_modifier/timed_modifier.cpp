/*
 * Each tick of a repeating timer takes `timer_interval` off `timer`, passes the rest to the HUD
 * slot and, once nothing is left, emits `timeout` and gives the slot back. add_modifier_node sets
 * the record, host and icon flag before the node enters the tree, because _ready reads the record
 * and flag to set the start time and ask for a slot.
 */
#include "src/components/timed_modifier/timed_modifier.h"

#include <algorithm>

#include "engine/core/scene_registry.h"
#include "src/classes/data_record.h"
#include "src/components/stats/stats.h"
#include "src/components/timed_modifier/modifier_icon_bar.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"

namespace game {

namespace {
// add_modifier_node asks for the scene by this same path, so the two strings must change together.
const engine::SceneRegistration kTimedModifierScene{"src/components/modifier/modifier",
                                                    [] { return std::make_unique<TimedModifier>(); }};
}  // namespace

TimedModifier::TimedModifier()
    : engine::Node("modifier"),
      duration_timer_(add_child(std::make_unique<engine::Timer>("duration_timer", 0.05, false, false))) {
  duration_timer_->timeout.connect(this, &TimedModifier::_on_duration_timer_timeout);
}

double TimedModifier::full_duration() const {
  return data ? data->number("modifier_duration") : 0.0;
}

void TimedModifier::_ready() {
  if (icon) {
    if (auto* bar = dynamic_cast<ModifierIconBar*>(global().hud_consumable_slots.get()))
      icon_node = bar->add(data);
  }
  duration_timer_->stop();
  timer = full_duration();
  duration_timer_->wait_time = timer_interval;
  duration_timer_->start();
}

void TimedModifier::show_time_left() {
  if (auto* slot = dynamic_cast<ModifierIconSlot*>(icon_node.get()))
    slot->set_progress(timer, full_duration());
}

void TimedModifier::set_duration(double value) {
  timer = value;
  show_time_left();
}

void TimedModifier::add_duration(double value) {
  // With 2 s left of 10, adding 5 gives 7 and adding 9 gives 10; set_duration has no such cap.
  timer = std::min(timer + value, full_duration());
  show_time_left();
}

void TimedModifier::_on_duration_timer_timeout() {
  timer -= timer_interval;
  show_time_left();
  // Repeatedly subtracting 0.05 leaves a rounding error, so a rest this small counts as zero
  // instead of costing one more tick.
  if (timer > 1e-9) return;
  timeout.emit(data);
  release_icon();
}

void TimedModifier::release_icon() {
  // Ticks after the end come here again; the flag keeps them from releasing the slot twice.
  if (!icon || icon_released_) return;
  icon_released_ = true;
  if (auto* bar = dynamic_cast<ModifierIconBar*>(global().hud_consumable_slots.get()))
    bar->release_slot(data);
}

engine::Handle<TimedModifier> add_modifier_node(const std::shared_ptr<DataRecord>& data, bool with_icon,
                                                Stats& parent) {
  std::unique_ptr<TimedModifier> made =
      instantiate_own_scene<TimedModifier>("src/components/modifier/modifier");
  TimedModifier* node = made.get();
  if (!node) return {};
  node->host = &parent;
  node->set_name(data->id());
  node->icon = with_icon;
  node->data = data;
  return parent.add_child_deferred(std::move(made)).as<TimedModifier>();
}

}  // namespace game
