#pragma once
// A game scene's bones for the chest screen: "main" with its containers, the mage and
// the HUD (which holds the chest screen), a Gui and input the tests can press.

#include <memory>

#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "engine/render/texture_store.h"
#include "engine/ui/gui.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/components/toast/toast.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/hud/hud.h"
#include "src/player/player.h"
#include "src/popup/chest_popup/chest_popup.h"
#include "tests/game/core/input_game_fixture.h"

namespace game::test {

class ChestFixture : public InputGameFixture {
 protected:
  void SetUp() override {
    // Other tests register stand-ins under the toast's path.
    engine::register_scene(Toast::SCENE, [] { return std::make_unique<Toast>(); });
    InputGameFixture::SetUp();
    gui = tree.get_root()->add_child(std::make_unique<engine::ui::Gui>());
    gui->attach_input(input);
    auto* main = tree.get_root()->add_child(std::make_unique<engine::Node2D>("main"));
    main->add_child(std::make_unique<engine::Node2D>("floor_container"));
    main->add_child(std::make_unique<engine::Node2D>("drop_container"));
    auto* entity_container = main->add_child(std::make_unique<engine::Node2D>("entity_container"));
    player = entity_container->add_child(std::make_unique<Player>());
    player->state = STATES::IDLE;
    hud = main->add_child(std::make_unique<Hud>());
    global().set_nodes_refs();
    popup = hud->get_node_as<ChestPopup>("chest_popup");
    ASSERT_NE(popup, nullptr);
    step();
  }

  SpellSlots& spell_slots() { return *static_cast<SpellSlots*>(global().hud_spell_slots.get()); }
  ItemSlots& item_slots() { return *static_cast<ItemSlots*>(global().hud_item_slots.get()); }

  // The top level of a catalogue record.
  static int top_level(const DataRecord& record) { return int(record.upgrades().size()) + 1; }

  // Frames until the screen reaches `phase`; -1 when it does not within `limit`.
  int step_until(ChestPopup::Phase phase, int limit = 600) {
    for (int frames = 0; frames < limit; ++frames) {
      if (popup->get_phase() == phase) return frames;
      step();
    }
    return popup->get_phase() == phase ? limit : -1;
  }

  // The texts of the toasts shown so far.
  std::vector<std::string> toasts() {
    std::vector<std::string> texts;
    for (const auto& child : global().hud_toast_container->get_children()) {
      texts.push_back(static_cast<ToastNode*>(child.get())->text);
    }
    return texts;
  }

  engine::ui::Gui* gui = nullptr;
  Player* player = nullptr;
  Hud* hud = nullptr;
  ChestPopup* popup = nullptr;
};

}  // namespace game::test
