// The caster framework: derived numbers, the autocast and ultimate cycles, modifier
// passing and the casters container.

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/core/sfx.h"
#include "src/player/base_caster.h"
#include "src/player/casters_container.h"
#include "src/player/test_scene/training_target.h"
#include "src/spells/light_ball/light_ball.h"
#include "tests/game/player/player_fixture.h"

namespace game::test {
namespace {

using engine::Value;

// An ultimate made from the light ball's record: it only counts its effects.
class CountingUltimate : public BaseCaster {
 public:
  CountingUltimate() : BaseCaster("light_ball") {}
  int started = 0, ended = 0;

 protected:
  // Runs the ultimate's cycle each frame in place of the base caster's own processing.
  void _process(double delta) override { process_ultimate(delta); }
  void _start_effect() override { ++started; }
  void _end_effect() override { ++ended; }
};

class CasterTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // The tree owns the bar. The global entry is set before a test learns a spell, and the
    // container test reads the slot counts back through this pointer.
    bar = tree.get_root()->add_child(std::make_unique<SpellSlots>());
    global().hud_spell_slots = bar;
  }

  // A learned spell, in the scene, with record fields replaced.
  BaseCaster& learn(const std::string& id, const Value& fields = Value::object()) {
    player->add_spell(id);
    BaseCaster* caster = player->get_spell(id);
    for (const auto& [key, value] : fields.items()) caster->data->set(key, value);
    // A new caster enters the tree only at the end of a frame. After that the derived numbers are
    // computed again from the replaced fields.
    step();
    caster->sync_stats_update();
    // Drops what the step above counted, so a test starts from an empty charge.
    caster->reset_cooldown();
    return *caster;
  }
  TrainingTarget& target_at(engine::Vec2 offset) {
    auto* target =
        entity_container->add_child(std::make_unique<TrainingTarget>("assets/sprites/enemies/skeleton.json"));
    // The offset is applied once, from where the player stands now; the target does not follow
    // later moves.
    target->position = player->position + offset;
    return *target;
  }
  // Counts the balls that are still children of the container, including one that is queued for
  // deletion but not yet removed.
  int balls_flying() const {
    int n = 0;
    for (const auto& child : entity_container->get_children())
      n += dynamic_cast<LightBall*>(child.get()) != nullptr;
    return n;
  }
  engine::ui::Range& gauge(const BaseCaster& caster) { return *caster.cooldown_node.get(); }

  SpellSlots* bar = nullptr;
};

TEST_F(CasterTest, CooldownDamageAndSpacingFollowTheStats) {
  BaseCaster& caster = learn("light_ball", {{"cooldown", 4}, {"damage_factor", 1.5}});
  struct Case {
    double cooldown_reduction;
    bool chaos;
    double cooldown;
  };
  // The cooldown is the record's 4 s times one minus the reduction: 0.25 gives 3 s and 1.0 gives
  // none. In chaos it is zero whatever the reduction, as the last row shows.
  const Case cases[] = {{0.25, false, 3.0}, {1.0, false, 0.0}, {0.0, false, 4.0}, {0.25, true, 0.0}};
  for (const Case& c : cases) {
    // The rows share one player, so the modifier is taken off first and no row depends on the one
    // before it.
    player->stats->remove_modifier("absolute_chaos");
    if (c.chaos) player->stats->add_modifier(Value{{"id", "absolute_chaos"}});
    set_stat("cooldown_reduction", c.cooldown_reduction);
    EXPECT_DOUBLE_EQ(caster.cooldown, c.cooldown) << c.cooldown_reduction << (c.chaos ? " in chaos" : "");
  }
  set_stat("magic_damage", 12);
  set_stat("attack_speed", 200);
  // The damage is 12 × 1.5 = 18, and the interval between shots is 100 / 200 = 0.5 s.
  EXPECT_DOUBLE_EQ(caster.damage, 18);
  EXPECT_DOUBLE_EQ(caster.attack_speed_time, 0.5);
}

TEST_F(CasterTest, AVolleyIsSpacedByTheAttackSpeed) {
  set_stat("attack_speed", 200);
  target_at({100, 0});
  BaseCaster& caster = learn("light_ball", {{"cooldown", 1}, {"max_projectiles", 3}});
  int frame = 0, charged_at = -1;
  std::vector<int> shots;
  int flying = 0;
  // The volley needs about 150 frames, 1 s of charge and three intervals of 0.5 s. The limit of
  // 240 ends the loop if a shot never comes.
  while (frame < 240 && shots.size() < 3) {
    step();
    ++frame;
    // Keeps the first frame with a full charge; the test for a negative value stops later frames
    // from overwriting it.
    if (charged_at < 0 && caster.cooldown_elapsed >= caster.cooldown) charged_at = frame;
    const int now = balls_flying();
    // A shot shows as a rise in the number of balls. One that left in the same frame as another
    // ball vanished would be missed, so the count is compared every frame.
    if (now > flying) shots.push_back(frame - charged_at);
    flying = now;
  }
  ASSERT_EQ(shots.size(), 3u);
  // Shot i leaves in the frame that starts (i + 1) × 0.5 s after the charge ended.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(shots[i] - 1, 30 * int(i + 1)) << "shot " << i;
  // Then charging starts again with a full gauge.
  EXPECT_EQ(caster.cooldown_elapsed, 0.0);
  EXPECT_EQ(caster.projectiles, 0);
  EXPECT_DOUBLE_EQ(gauge(caster).get_value(), gauge(caster).get_max());
}

TEST_F(CasterTest, ACharged_CasterWaitsForATarget) {
  set_stat("attack_speed", 200);
  learn("light_ball", {{"cooldown", 0.5}});
  // Far longer than the 0.5 s charge and the 0.5 s interval together, so from here on only a
  // target is lacking.
  run(3);
  EXPECT_EQ(balls_flying(), 0);
  TrainingTarget& target = target_at({400, 0});  // out of range
  run(0.5);
  EXPECT_EQ(balls_flying(), 0);
  target.position = player->position + engine::Vec2{0, 60};
  step();  // the registry lists it at the start of the next frame
  step();
  EXPECT_EQ(balls_flying(), 1) << "it shoots the moment a target comes in range";
}

TEST_F(CasterTest, AnUpgradeFillsTheGaugeAndKeepsTheTimeCounted) {
  BaseCaster& caster = learn("light_ball", {{"cooldown", 4}});
  run(1);
  const double counted = caster.cooldown_elapsed;
  // The gauge shows the time left and not the time counted: 4 - 1 = 3.
  EXPECT_NEAR(gauge(caster).get_value(), 3.0, 0.05);
  caster.upgrade();
  // The upgrade fills the gauge only for the moment. The next frame writes the remaining time into
  // it again, which the check after the step confirms.
  EXPECT_EQ(gauge(caster).get_value(), gauge(caster).get_max());
  EXPECT_EQ(caster.cooldown_elapsed, counted);
  EXPECT_EQ(caster.icon_node->get_label()->get_text(), "2");
  step();
  EXPECT_NEAR(gauge(caster).get_value(), caster.cooldown - caster.cooldown_elapsed, 1e-9);
}

TEST_F(CasterTest, NothingCountsWhileThePlayerSpawns) {
  BaseCaster& autocast = learn("light_ball");
  auto* ultimate = player->casters_container->add_child(std::make_unique<CountingUltimate>());
  // Added straight to the container and not through add_caster(), so the test has to set the owner
  // itself.
  ultimate->caster = player;
  player->state = STATES::SPAWNING;
  run(2);
  EXPECT_EQ(autocast.cooldown_elapsed, 0.0);
  EXPECT_EQ(ultimate->cooldown_elapsed, 0.0);
}

TEST_F(CasterTest, ChaosMakesVolleysFollowWithoutCharging) {
  set_stat("attack_speed", 400);  // shots 0.25 s apart
  target_at({60, 0});
  BaseCaster& caster = learn("light_ball", {{"cooldown", 3}});
  player->stats->add_modifier(Value{{"id", "absolute_chaos"}});
  // Applied at once, so that the first frame of the loop already runs without a cooldown.
  player->stats->_apply_modifiers();
  int shots = 0, flying = 0;
  // Sixty frames are one second, room for about four shots 0.25 s apart; asking for three leaves
  // some slack for the frames in between.
  for (int frame = 0; frame < 60; ++frame) {
    step();
    const int now = balls_flying();
    shots += now > flying;
    flying = now;
  }
  EXPECT_GE(shots, 3) << "a volley every quarter second, with no cooldown between";
  EXPECT_EQ(gauge(caster).get_max(), 0.0);
}

TEST_F(CasterTest, AnUltimateIsReadyOnceAndRunsForItsDuration) {
  auto* ultimate = player->casters_container->add_child(std::make_unique<CountingUltimate>());
  ultimate->caster = player;
  ultimate->data->set("cooldown", 1);
  ultimate->data->set("duration", 0.5);
  ultimate->sync_stats_update();
  // The charge has not begun, so this call must be refused.
  ultimate->cast();
  EXPECT_EQ(ultimate->started, 0) << "not ready yet";
  const size_t sounds_before = sfx().playing_count();
  // Runs well past the 1 s cooldown, so a ready sound repeated on later frames would push the
  // count above one.
  run(3);
  EXPECT_TRUE(ultimate->allow_cast);
  EXPECT_EQ(sfx().playing_count(), sounds_before + 1) << "the ready sound plays once";
  // This time the cast comes through the input, by the space key, and not by a direct call.
  input.push_event(engine::InputEvent::key(SDLK_SPACE, true));
  step();
  EXPECT_EQ(ultimate->started, 1);
  EXPECT_TRUE(ultimate->casting);
  ultimate->cast();
  EXPECT_EQ(ultimate->started, 1) << "already casting";
  // Passes the 0.5 s duration by about 0.1 s, which is why the new cooldown must still be below
  // 0.2 s.
  run(0.6);
  EXPECT_EQ(ultimate->ended, 1);
  EXPECT_FALSE(ultimate->allow_cast);
  EXPECT_LT(ultimate->cooldown_elapsed, 0.2) << "the cooldown counts from the end of the effect";
}

TEST_F(CasterTest, ARefundEndsARunningUltimate) {
  auto* ultimate = player->casters_container->add_child(std::make_unique<CountingUltimate>());
  ultimate->caster = player;
  // remove_caster() looks casters up by spell id, so the one added by hand is entered in the list
  // under the id its modifier also uses.
  player->casters_container->casters.emplace_back("light_ball", ultimate);
  // Set directly to skip the charge; cast() does nothing without it.
  ultimate->allow_cast = true;
  ultimate->cast();
  player->stats->add_modifier(Value{{"id", "light_ball"}});
  player->casters_container->remove_caster("light_ball");
  EXPECT_EQ(ultimate->ended, 1) << "what the effect changed is put back";
  EXPECT_FALSE(player->stats->get_modifier("light_ball"));
}

TEST_F(CasterTest, ModifiersReachTheNodesThatCanTakeThem) {
  // The two entries take different ways. The "intern" one writes its fields onto the node's own
  // properties and skips a name the node lacks, while the debuff is handed on whole to a node with
  // a modifiers property.
  SpellData record(Value{{"id", "spell_x"},
                         {"modifiers",
                          {{{"type", "intern"}, {"bounces", 2}, {"no_such_field", 1}},
                           {{"id", "debuff_frozen"}, {"type", "debuff"}, {"modifier_duration", 1}}}}});
  LightBall ball;
  BaseCaster::add_modifiers_to_node(record, ball);
  EXPECT_EQ(ball.bounces, 2);
  EXPECT_FALSE(ball.has_property("modifiers")) << "a light ball has no modifiers field and ignores them";

  struct Taker : engine::Node {
    Value modifiers;
    // The table names the Node table as its parent, so inherited properties are still found. Being
    // static, it is built once, on first use.
    static const engine::PropertyTable& class_properties() {
      static const engine::PropertyTable t{&engine::Node::class_properties(),
                                           {engine::field("modifiers", &Taker::modifiers)}};
      return t;
    }
    const engine::PropertyTable& property_table() const override { return class_properties(); }
  } taker;
  BaseCaster::add_modifiers_to_node(record, taker);
  ASSERT_TRUE(taker.modifiers.is_array());
  // Only the debuff is passed on; the "intern" entry stays out of the list.
  ASSERT_EQ(taker.modifiers.size(), 1u);
  EXPECT_EQ(taker.modifiers[0]["id"], "debuff_frozen");
}

TEST_F(CasterTest, TheContainerHoldsOneCasterPerSpell) {
  CastersContainer& container = *player->casters_container;
  BaseCaster* first = container.add_caster("light_ball");
  // A second add returns the existing caster and makes no duplicate.
  EXPECT_EQ(container.add_caster("light_ball"), first);
  EXPECT_EQ(container.casters.size(), 1u);
  EXPECT_EQ(global().log_data["spell_level"]["light_ball"], 1);
  EXPECT_EQ(first->get_parent(), nullptr) << "it enters at the end of the frame";
  step();
  EXPECT_EQ(first->get_parent(), &container);
  EXPECT_TRUE(bar->get_slot_data().autocast.current_slot_index == 1);

  // A running ultimate's modifier goes with its caster.
  player->stats->add_modifier(Value{{"id", "light_ball"}});
  // The caster is freed during the next step, after which the raw pointer would dangle; the handle
  // turns empty instead.
  engine::Handle<BaseCaster> handle = first;
  container.remove_caster("light_ball");
  EXPECT_FALSE(player->stats->get_modifier("light_ball"));
  EXPECT_EQ(global().log_data["spell_level"]["light_ball"], 0);
  EXPECT_EQ(bar->get_slot_data().autocast.current_slot_index, 0);
  step();
  EXPECT_FALSE(handle.get());

  // Made and dropped in one frame: nothing stays, not even a HUD slot.
  handle = container.add_caster("fire_ball");
  container.remove_caster("fire_ball");
  step();
  EXPECT_FALSE(handle.get());
  EXPECT_EQ(container.get_child_count(), 0u);
  EXPECT_EQ(bar->get_slot_data().autocast.current_slot_index, 0);

  // Has to exist before the call, so that the error logged for the unknown id is caught and can be
  // checked.
  engine::ErrorCapture errors;
  EXPECT_EQ(container.add_caster("no_such_spell"), nullptr);
  EXPECT_FALSE(errors.errors().empty());
}

}  // namespace
}  // namespace game::test
