#pragma once
// The player's scene with a HUD spell bar, for spells learned the way a run learns them.

#include <memory>
#include <string>

#include "src/components/slot_bars/spell_slots.h"
#include "src/player/base_caster.h"
#include "tests/game/player/player_fixture.h"

namespace game::test {

class LearnedSpellFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    bar = tree.get_root()->add_child(std::make_unique<SpellSlots>());
    global().hud_spell_slots = bar;
  }

  // The caster of a learned spell, in the scene, with record fields replaced.
  template <class Caster>
  Caster& learn(const std::string& id, const engine::Value& fields = engine::Value::object()) {
    player->add_spell(id);
    auto* caster = dynamic_cast<Caster*>(player->get_spell(id));
    EXPECT_TRUE(caster) << id;
    for (const auto& [key, value] : fields.items()) caster->data->set(key, value);
    step();
    caster->sync_stats_update();
    caster->reset_cooldown();
    return *caster;
  }
  // Fires an ultimate now, ready or not.
  static void fire(BaseCaster& ultimate) {
    ultimate.allow_cast = true;
    ultimate.cast();
  }

  SpellSlots* bar = nullptr;
};

}  // namespace game::test
