/*
 * Builds the spell bar's slots and tracks which are taken. Autocast spells share a counter that
 * rises on add and falls on release, while the ultimate is tracked by its stored id, whose
 * presence also means its slot is taken. Changes of the ultimate's gauge pick its frame, and a
 * press of the touch button passes the stored id to the player for casting.
 */
#include "src/components/slot_bars/spell_slots.h"

#include "engine/ui/center_container.h"
#include "src/classes/data_record.h"
#include "src/classes/global_enums.h"
#include "src/core/global.h"
#include "src/core/hud_player.h"
#include "src/core/services.h"

namespace game {

namespace {
constexpr int SPELL_SLOTS_SEPARATION = 2;
constexpr std::string_view SPELL_PREFIX = "spell_";
}  // namespace

SpellSlots::SpellSlots(std::string name) : engine::ui::MarginContainer(std::move(name)) {
  using namespace engine::ui;
  mouse_filter = MouseFilter::IGNORE;
  container_ = add_child(std::make_unique<HBoxContainer>("container"));
  container_->mouse_filter = MouseFilter::IGNORE;
  container_->add_constant_override("separation", SPELL_SLOTS_SEPARATION);
  for (int i = 0; i < ULTIMATE_INDEX; ++i) {
    container_->add_child(std::make_unique<HudSlot>("slot_" + std::to_string(i)));
  }
  // The wrapper must follow the four autocast slots to be child 4, which is ULTIMATE_INDEX, and
  // the ultimate slot must be its first child: the getters find both by position.
  auto* wrapper = container_->add_child(std::make_unique<CenterContainer>("ultimate"));
  wrapper->mouse_filter = MouseFilter::IGNORE;
  wrapper->custom_minimum_size = HudSlot::SIZE;
  wrapper->add_child(std::make_unique<HudSlot>("ultimate_slot"));
  auto* touch = wrapper->add_child(std::make_unique<BaseButton>("touch_screen_button"));
  // Acts when the press begins instead of waiting for the release.
  touch->action_mode = BaseButton::ActionMode::PRESS;
  touch->focus_mode = FocusMode::NONE;
  // Stays hidden unless `_ready` finds a touchscreen.
  touch->hide();
  touch->pressed.connect(this, &SpellSlots::_on_touch_screen_button_pressed);
}

// The type may come as a name or as a number; any other kind of value, such as a missing type read
// as null, counts as not ultimate.
bool SpellSlots::is_ultimate(const DataRecord& data) {
  const engine::Value& type = data.get("type");
  if (type.is_string()) return spell_type_from_name(type.get<std::string>()) == SPELL_TYPE::ULTIMATE;
  return type.is_number() && int(engine::value_number(type)) == int(SPELL_TYPE::ULTIMATE);
}

// Bounded by ULTIMATE_INDEX because the container's next child is the wrapper, not a slot.
HudSlot* SpellSlots::get_autocast_slot(int index) const {
  return index >= 0 && index < ULTIMATE_INDEX ? dynamic_cast<HudSlot*>(container_->get_child(size_t(index)))
                                              : nullptr;
}

engine::ui::Control* SpellSlots::get_ultimate_wrapper() const {
  return dynamic_cast<engine::ui::Control*>(container_->get_child(ULTIMATE_INDEX));
}

HudSlot* SpellSlots::get_ultimate_slot() const {
  return dynamic_cast<HudSlot*>(get_ultimate_wrapper()->get_child(0));
}

engine::ui::BaseButton* SpellSlots::get_touch_screen_button() const {
  return get_ultimate_wrapper()->get_node_as<engine::ui::BaseButton>("touch_screen_button");
}

void SpellSlots::_ready() {
  if (global().has_touchscreen) {
    engine::ui::Control* wrapper = get_ultimate_wrapper();
    wrapper->custom_minimum_size = wrapper->custom_minimum_size + TOUCH_GROWTH;
    engine::ui::BaseButton* touch = get_touch_screen_button();
    touch->custom_minimum_size = TOUCH_AREA;
    touch->show();
  }
  // Connected here once, so the frame follows the gauge whoever drives it.
  get_ultimate_slot()->get_cooldown()->value_changed.connect(this, &SpellSlots::_on_ultimate_value_changed);
  for (int i = 0; i < ULTIMATE_INDEX; ++i) get_autocast_slot(i)->show_empty(empty_slot_color);
  get_ultimate_slot()->show_empty(empty_slot_color);
}

// True if either kind of spell still has room; whether a particular spell fits is for `can_add` to
// tell.
bool SpellSlots::has_empty_slot() const {
  return !slot_data_.ultimate || slot_data_.autocast.current_slot_index <= slot_data_.autocast.max_slot_index;
}

bool SpellSlots::can_add(const DataRecord& data) const {
  if (is_ultimate(data)) return !slot_data_.ultimate;
  return slot_data_.autocast.current_slot_index <= slot_data_.autocast.max_slot_index;
}

// Checking `can_add` first keeps the autocast index within 0 to 3, so the slot fetched below
// exists and a refused spell changes no state.
HudSlot* SpellSlots::add_spell(const DataRecord& data) {
  if (!can_add(data)) return nullptr;
  HudSlot* slot = nullptr;
  if (is_ultimate(data)) {
    slot = get_ultimate_slot();
    slot_data_.ultimate = data.id();
  } else {
    // The post-increment hands out the current index and then moves on: the first spell takes slot
    // 0 and leaves the counter at 1.
    slot = get_autocast_slot(slot_data_.autocast.current_slot_index++);
  }
  slot->show_filled(data.text("icon"), std::to_string(data.level()));
  return slot;
}

void SpellSlots::release_slot(const DataRecord& data) {
  if (is_ultimate(data)) {
    slot_data_.ultimate.reset();
    // An empty slot never reads as ready.
    get_ultimate_slot()->set_frame(HudSlot::FRAME);
    get_ultimate_slot()->show_empty(empty_slot_color);
    return;
  }
  if (slot_data_.autocast.current_slot_index <= 0) return;
  // Steps back before the lookup, since the counter is one past the last filled slot: from 2 it
  // drops to 1 and slot 1 is emptied.
  get_autocast_slot(--slot_data_.autocast.current_slot_index)->show_empty(empty_slot_color);
}

void SpellSlots::_on_ultimate_value_changed(double value) {
  get_ultimate_slot()->set_frame(value <= 0.0 ? HudSlot::FRAME_READY : HudSlot::FRAME);
}

void SpellSlots::_on_touch_screen_button_pressed() {
  if (!slot_data_.ultimate) return;
  std::string_view id = *slot_data_.ultimate;
  // The stored id keeps its prefix but the player is given the bare name, so "spell_x" is cast as
  // "x"; an id without the prefix passes unchanged.
  if (id.starts_with(SPELL_PREFIX)) id.remove_prefix(SPELL_PREFIX.size());
  if (auto* player = dynamic_cast<HudPlayer*>(global().player.get())) player->cast_spell(id);
}

}  // namespace game
