/*
 * Fills and empties the HUD bars for spells, items and consumables. A data record goes in through
 * an add call, which hands back its slot, and release_slot takes it out again. The spell and item
 * bars keep a fixed row of slots that switch between an empty and a filled look, and they answer
 * null when there is no room. The consumable bar makes a node for each id instead; such nodes
 * enter and leave the tree at the end of a frame, so that test needs steps between its checks.
 */
#include <gtest/gtest.h>

#include "src/classes/consumable_data.h"
#include "src/classes/item_data.h"
#include "src/components/slot_bars/consumable_slots.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/core/global.h"
#include "src/hud/hud_test_player.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

class SlotBarsTest : public HudFixture {
 protected:
  template <class T>
  T* add(std::unique_ptr<T> bar) {
    return tree.get_root()->add_child(std::move(bar));
  }
  // Some slots have no label and some no gauge, so a null part counts as hidden here.
  static bool looks_empty(const HudSlot& slot) {
    const auto* label = slot.get_label();
    const auto* gauge = slot.get_cooldown();
    return slot.modulate == HudSlot::EMPTY_SLOT_COLOR && !slot.get_texture_rect()->visible &&
           (!label || !label->visible) && (!gauge || !gauge->visible);
  }
  // Label and gauge are left out because not every kind of slot has them. A default colour means
  // that the empty tint is gone.
  static bool looks_filled(const HudSlot& slot) {
    return slot.modulate == engine::Color{} && slot.get_texture_rect()->visible &&
           slot.get_texture_rect()->texture;
  }
};

TEST_F(SlotBarsTest, TheEmptyLookIsTranslucentWhite) {
  // looks_empty compares with this same constant and could not notice a changed value, so the
  // value is pinned here.
  EXPECT_EQ(HudSlot::EMPTY_SLOT_COLOR, *engine::Color::parse("#6affffff"));
}

TEST_F(SlotBarsTest, SpellBarTakesFourAutocastSpellsAndOneUltimate) {
  SpellSlots* bar = add(std::make_unique<SpellSlots>());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(looks_empty(*bar->get_autocast_slot(i)));
  EXPECT_TRUE(looks_empty(*bar->get_ultimate_slot()));

  // {id, type, accepted, has_empty_slot afterwards}
  struct Case {
    const char* id;
    const char* type;
    bool accepted;
    bool empty_left;
  };
  // The rows build on each other. After the fifth autocast spell is refused, has_empty_slot stays
  // true because the ultimate slot is free, so can_add is the call that answers for one type.
  const Case cases[] = {
      {"spell_a", "AUTOCAST", true, true},   {"spell_b", "AUTOCAST", true, true},
      {"spell_c", "AUTOCAST", true, true},   {"spell_d", "AUTOCAST", true, true},
      {"spell_e", "AUTOCAST", false, true},   // a fifth autocast spell
      {"spell_u", "ULTIMATE", true, false},   // still room for the ultimate
      {"spell_v", "ULTIMATE", false, false},  // a second ultimate
  };
  for (const Case& c : cases) {
    SpellData data = spell(c.id, c.type, 2);
    EXPECT_EQ(bar->can_add(data), c.accepted) << c.id;
    HudSlot* slot = bar->add_spell(data);
    EXPECT_EQ(slot != nullptr, c.accepted) << c.id;
    if (slot) {
      EXPECT_TRUE(looks_filled(*slot)) << c.id;
      EXPECT_EQ(slot->get_label()->get_text(), "2");
      EXPECT_TRUE(slot->get_cooldown()->visible);
    }
    EXPECT_EQ(bar->has_empty_slot(), c.empty_left) << c.id;
  }
  // Learned in order, shown from the first slot.
  EXPECT_EQ(bar->add_spell(spell("spell_x")), nullptr);
  // The index is 4 after four autocast spells, unmoved by the two that were refused, and returns
  // to 0 when all are released.
  EXPECT_EQ(bar->get_slot_data().autocast.current_slot_index, 4);
  EXPECT_EQ(bar->get_slot_data().ultimate, "spell_u");

  // The refresher releases every spell in turn: the bar ends empty whatever the order.
  for (const char* id : {"spell_b", "spell_u", "spell_d", "spell_a", "spell_c"}) {
    // The record is built anew, so the bar has to find the spell by its contents and not by its
    // address.
    bar->release_slot(spell(id, std::string(id) == "spell_u" ? "ULTIMATE" : "AUTOCAST"));
  }
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(looks_empty(*bar->get_autocast_slot(i))) << i;
  EXPECT_TRUE(looks_empty(*bar->get_ultimate_slot()));
  EXPECT_FALSE(bar->get_slot_data().ultimate);
  EXPECT_EQ(bar->get_slot_data().autocast.current_slot_index, 0);
}

TEST_F(SlotBarsTest, TheUltimateFrameIsGreenWhileItsGaugeReadsZeroOrLess) {
  SpellSlots* bar = add(std::make_unique<SpellSlots>());
  HudSlot* slot = bar->add_spell(spell("spell_absolute_chaos", "ULTIMATE"));
  ASSERT_NE(slot, nullptr);
  struct Step {
    double value;
    const char* frame;
  };
  // The caster sets the full cooldown, counts it down to 0, and sets it full again
  // when the ultimate fires.
  const Step steps[] = {{20.0, HudSlot::FRAME},
                        {0.5, HudSlot::FRAME},
                        {0.0, HudSlot::FRAME_READY},
                        {20.0, HudSlot::FRAME},
                        {-1.0, HudSlot::FRAME_READY}};
  for (const Step& s : steps) {
    // Ready means a value of 0 or below: 0.5 of 20 keeps the plain frame, and -1 counts as ready
    // too.
    slot->set_progress(s.value, 20.0);
    EXPECT_EQ(slot->get_frame(), s.frame) << s.value;
  }
  // Autocast slots keep their frame.
  HudSlot* autocast = bar->add_spell(spell("spell_light_ball"));
  autocast->set_progress(0.0, 1.0);
  EXPECT_EQ(autocast->get_frame(), HudSlot::FRAME);
}

TEST_F(SlotBarsTest, TouchOnTheUltimateSlotFiresTheLearnedUltimateOnly) {
  // Set before the bar is made, which then comes with the larger ultimate slot and a visible
  // button.
  global().has_touchscreen = true;
  auto main = std::make_unique<engine::Node>("main");
  auto* player = main->add_child(std::make_unique<engine::Node>("entity_container"))
                     ->add_child(std::make_unique<HudTestPlayer>());
  // The scene is made current before set_nodes_refs, so that the references can point into it. The
  // tree owns the scene from here on, and `player` stays a plain pointer into it.
  tree.set_current_scene(std::move(main));
  global().set_nodes_refs();
  SpellSlots* bar = add(std::make_unique<SpellSlots>());

  EXPECT_EQ(bar->get_ultimate_wrapper()->custom_minimum_size, HudSlot::SIZE + SpellSlots::TOUCH_GROWTH);
  engine::ui::BaseButton* touch = bar->get_touch_screen_button();
  EXPECT_TRUE(touch->visible);
  EXPECT_EQ(touch->custom_minimum_size, (engine::Vec2{40.0f, 40.0f}));

  // An empty ultimate slot and then a learned autocast spell must both leave the press without
  // effect.
  touch->press();
  EXPECT_TRUE(player->casts.empty());
  bar->add_spell(spell("spell_light_ball"));
  touch->press();
  EXPECT_TRUE(player->casts.empty());
  bar->add_spell(spell("spell_absolute_chaos", "ULTIMATE"));
  touch->press();
  // The cast carries the id without its `spell_` start.
  EXPECT_EQ(player->casts, std::vector<std::string>{"absolute_chaos"});
}

TEST_F(SlotBarsTest, TheTouchButtonIsOnlyOnTouchDevices) {
  SpellSlots* bar = add(std::make_unique<SpellSlots>());
  EXPECT_FALSE(bar->get_touch_screen_button()->visible);
  EXPECT_EQ(bar->get_ultimate_wrapper()->custom_minimum_size, HudSlot::SIZE);
}

TEST_F(SlotBarsTest, ItemBarTakesFiveItemsWithoutGauges) {
  ItemSlots* bar = add(std::make_unique<ItemSlots>());
  // Six records for five slots, the last one to be refused. The test keeps them, so the same
  // records serve for the lookups and releases below.
  std::vector<std::unique_ptr<ItemData>> items;
  for (int i = 0; i < 6; ++i) {
    items.push_back(std::make_unique<ItemData>(engine::Value{
        {"id", "item_" + std::to_string(i)}, {"level", i + 1}, {"icon", "assets/icons/items/magnet.png"}}));
  }
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(bar->can_add(*items[size_t(i)]));
    HudSlot* slot = bar->add(*items[size_t(i)]);
    ASSERT_EQ(slot, bar->get_slot(i));
    EXPECT_TRUE(looks_filled(*slot));
    EXPECT_EQ(slot->get_label()->get_text(), std::to_string(i + 1));
    EXPECT_EQ(slot->get_cooldown(), nullptr);
  }
  EXPECT_FALSE(bar->has_empty_slot());
  EXPECT_FALSE(bar->can_add(*items[5]));
  EXPECT_EQ(bar->add(*items[5]), nullptr);
  EXPECT_EQ(bar->get_node_from_data(*items[2]), bar->get_slot(2));
  EXPECT_EQ(bar->get_node_from_data(*items[5]), nullptr);

  // The sixth record was never added, so this also releases an item that has no slot.
  for (const auto& item : items) bar->release_slot(*item);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(looks_empty(*bar->get_slot(i))) << i;
  EXPECT_EQ(bar->get_node_from_data(*items[2]), nullptr);
  EXPECT_TRUE(bar->has_empty_slot());
}

TEST_F(SlotBarsTest, ConsumableBarHasOneSlotPerConsumableInStartOrder) {
  ConsumableSlots* bar = add(std::make_unique<ConsumableSlots>());
  auto record = [](const char* id) {
    return std::make_shared<ConsumableData>(
        engine::Value{{"id", id}, {"icon", "assets/icons/consumables/potion_of_power.png"}});
  };
  const auto power = record("consumable_potion_of_power");
  const auto focus = record("consumable_potion_of_focus");
  const engine::Node* container = bar->get_node("container");

  // The handle turns empty once the node is freed, which is how the test sees the slot go.
  engine::Handle<engine::Node> first = bar->add(power);
  EXPECT_EQ(container->get_child_count(), 0u);  // enters at the end of the frame
  EXPECT_EQ(bar->add(power), first);            // the same id: the same slot
  engine::Handle<engine::Node> second = bar->add(focus);
  step();
  ASSERT_EQ(container->get_child_count(), 2u);
  EXPECT_EQ(container->get_child(0), first.get());
  EXPECT_EQ(container->get_child(1), second.get());
  auto* slot = static_cast<HudSlot*>(first.get());
  EXPECT_EQ(slot->get_label(), nullptr);
  EXPECT_TRUE(looks_filled(*slot));
  slot->set_progress(10.0, 40.0);
  EXPECT_DOUBLE_EQ(slot->get_cooldown()->get_as_ratio(), 0.25);

  bar->release_slot(power);
  // The lookup forgets the id at once, while the node itself lives until the frame ends.
  EXPECT_EQ(bar->get_node_from_data(*power), nullptr);
  EXPECT_TRUE(first);  // freed at the end of the frame
  step();
  EXPECT_FALSE(first);
  EXPECT_EQ(container->get_child_count(), 1u);
  bar->release_slot(power);  // no slot: nothing happens
  // Started again: a new slot, after the one still running.
  engine::Handle<engine::Node> again = bar->add(power);
  step();
  // The slot for `focus` moved to index 0 when the first one was freed, so the new slot stands at
  // 1.
  EXPECT_EQ(container->get_child(1), again.get());
}

}  // namespace
}  // namespace game::test
