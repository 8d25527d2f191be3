// Hurt boxes, hit boxes and explosion areas, through the physics step.

#include <gtest/gtest.h>

#include "engine/core/property_field.h"
#include "engine/physics/layer_names.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"
#include "src/components/explosion_area/explosion_area.h"
#include "src/components/hit_box/hit_box.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/stats/stats.h"
#include "src/core/fighter.h"
#include "src/core/floating_text.h"
#include "src/core/global.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

// An enemy as the boxes see it: a Fighter with stats, a sprite and a hurt box.
class Target : public engine::Node2D, public Fighter {
 public:
  // The node tree owns the stats, sprite and hurt box; the members only borrow them, so they stay
  // valid as long as the target does. Armour defaults to 0, which lets most tests read damage
  // directly off the health.
  explicit Target(double health, double armor = 0) : engine::Node2D("enemy") {
    stats = add_child(std::make_unique<Stats>());
    stats->set_raw_value("max_health", health);
    stats->set_raw_value("armor", armor);
    // Death comes from the stats' signal and not from the hurt box, so the state turns to DEAD
    // while the hit is still being handled.
    stats->deaded.connect(this, [this] { state = int(STATES::DEAD); });
    sprite = add_child(std::make_unique<engine::Sprite>("sprite"));
    hurt_box = add_child(std::make_unique<HurtBox>());
    // The path starts at the hurt box, so the sprite is found as its sibling under the target.
    hurt_box->sprite_path = "../sprite";
    hurt_box->set_collision_layer(engine::LayerNames::mask("enemy_hurt"));
    // With a layer but an empty mask, the hurt box can be found by other areas and looks for none
    // itself.
    hurt_box->set_collision_mask(0);
    hurt_box->add_child(engine::CollisionShape2D::circle(4));
  }
  int state = int(STATES::IDLE);
  Stats* stats;
  engine::Sprite* sprite;
  HurtBox* hurt_box;

  engine::Node2D& fighter_node() override { return *this; }
  const std::string& fighter_id() const override { return id_; }
  STATES get_state() const override { return STATES(state); }
  void set_state(STATES value) override { state = int(value); }
  Stats* get_stats() const override { return stats; }
  HurtBox* get_hurt_box() const override { return hurt_box; }

 private:
  std::string id_ = "enemy";
};

class DamageBoxesTest : public GameFixture {
 protected:
  // The floating texts hang below the global game node and the targets below entity_container, so
  // the references must be set after the scene becomes current and before a target is added.
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
    auto main = std::make_unique<engine::Node2D>("main");
    main->add_child(std::make_unique<engine::Node2D>("entity_container"));
    tree.set_current_scene(std::move(main));
    global().set_nodes_refs();
  }
  Target* add_target(engine::Vec2 at, double health, double armor = 0) {
    auto* t = global().entity_container->add_child(std::make_unique<Target>(health, armor));
    t->position = at;
    return t;
  }
  // Texts that are present but not showing are skipped, so only what a player would see is
  // counted.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& child : global().game->get_children()) {
      auto* t = dynamic_cast<FloatingText*>(child.get());
      if (t && t->is_showing()) out.push_back(t->text);
    }
    return out;
  }
  // The explosion frees itself, so a handle is returned: it turns false once the node is gone,
  // where a raw pointer would dangle. Layer and mask are set before the explosion's first physics
  // tick, which leaves it searching for hurt boxes without being found itself.
  engine::Handle<ExplosionArea> explode(engine::Vec2 at, double area, double damage) {
    ExplosionSource source{.global_position = at, .area = area, .damage = damage};
    engine::Handle<ExplosionArea> e = add_explosion_area(source);
    e->set_collision_layer(0);
    e->set_collision_mask(engine::LayerNames::mask("enemy_hurt"));
    return e;
  }
};

TEST_F(DamageBoxesTest, AnExplosionHitsEveryoneInsideOnceAndGoes) {
  std::vector<Target*> targets;
  // All five stand close to the centre, the farthest about 15.6 away at {112, 110}, while the
  // sixth target is 60 away and must stay unhurt.
  for (engine::Vec2 at : {engine::Vec2{100, 100}, {110, 100}, {90, 108}, {100, 88}, {112, 110}}) {
    targets.push_back(add_target(at, 100));
  }
  Target* far = add_target({160, 100}, 100);
  // The counters get their full size before the handlers are connected, since the handlers keep a
  // reference to the vector. The index is captured by value, so each handler counts for its own
  // target.
  std::vector<int> hits(targets.size());
  for (size_t i = 0; i < targets.size(); ++i) {
    targets[i]->stats->hitted_signal.connect([&hits, i](const HitRecord&) { ++hits[i]; });
  }
  engine::Handle<ExplosionArea> e = explode({100, 100}, 30, 7);
  step();  // enters the tree at the end of this frame
  EXPECT_EQ(hits[0], 0);
  step();  // its first physics tick reports the overlaps
  for (size_t i = 0; i < targets.size(); ++i) {
    EXPECT_EQ(hits[i], 1) << i;
    EXPECT_EQ(targets[i]->stats->current_health, 93) << i;
  }
  EXPECT_EQ(far->stats->current_health, 100);
  EXPECT_FALSE(e);
  // Further frames prove that no target is hit a second time.
  step(3);
  for (int h : hits) EXPECT_EQ(h, 1);
}

// The two blasts of 7 and 5 reach the same body in one step, so one text reading 12 appears at its
// hurt box and not at either blast centre. The distant body keeps its own 3, which shows that
// adding up is done per body.
TEST_F(DamageBoxesTest, BlastsOnOneBodyInOneStepShowOneNumberWhereTheBodyStands) {
  Target* both = add_target({100, 100}, 100);
  Target* apart = add_target({300, 40}, 100);
  explode({96, 100}, 30, 7);
  explode({104, 100}, 30, 5);
  explode({300, 40}, 30, 3);
  step(2);
  std::vector<std::pair<std::string, engine::Vec2>> shown;
  for (const auto& child : global().game->get_children()) {
    if (auto* t = dynamic_cast<FloatingText*>(child.get()); t && t->is_showing())
      shown.emplace_back(t->text, t->get_global_position());
  }
  using Shown = std::vector<std::pair<std::string, engine::Vec2>>;
  EXPECT_EQ(shown, (Shown{{"12", both->hurt_box->get_global_position()},
                          {"3", apart->hurt_box->get_global_position()}}));
}

// With nobody to hit, the explosion lasts one tick longer than one that lands: the countdown gives
// the overlaps a chance to be reported before it is freed.
TEST_F(DamageBoxesTest, AnExplosionThatMeetsNobodyGoesOnItsSecondTick) {
  engine::Handle<ExplosionArea> e = explode({0, 0}, 10, 5);
  step();  // enters the tree at the end of this frame
  ASSERT_TRUE(e);
  step();  // first tick: 1 -> 0
  EXPECT_TRUE(e);
  step();  // second tick: freed
  EXPECT_FALSE(e);
}

TEST_F(DamageBoxesTest, ExplosionsAreMagicAndCarryTheSourcesExtras) {
  // Armour of 100 would cut a physical hit clearly, so the exact result shows which resistance was
  // used: 8 less 25% is 6, and 100 - 6 leaves 94 health.
  Target* armoured = add_target({0, 0}, 100, 100);
  armoured->stats->set_raw_value("magic_resistance", 0.25);
  armoured->stats->_apply_modifiers();
  HitRecord seen;
  armoured->stats->hitted_signal.connect([&](const HitRecord& r) { seen = r; });
  ExplosionSource source{.global_position = {1, 0},
                         .area = 20,
                         .damage = 8,
                         .caster = armoured,
                         .damage_knockback = 30,
                         .modifiers = {{{"id", "slow"}, {"move_speed", -1}}},
                         .direction = engine::Vec2{1, 0}};
  add_explosion_area(source)->set_collision_mask(engine::LayerNames::mask("enemy_hurt"));
  step(2);
  EXPECT_EQ(seen.type, DAMAGE_TYPE::MAGIC);
  EXPECT_DOUBLE_EQ(seen.damage, 6);  // armour ignored, magic resistance applied
  EXPECT_EQ(seen.damage_knockback, 30);
  // The position is that of the blast and not of the target at {0, 0}; owner, direction, knockback
  // and modifiers arrive as the source gave them.
  EXPECT_EQ(seen.position, engine::Vec2(1, 0));
  EXPECT_EQ(seen.direction, engine::Vec2(1, 0));
  EXPECT_EQ(seen.owner.get(), armoured);
  EXPECT_EQ(seen.modifiers.size(), 1u);
  EXPECT_EQ(armoured->stats->current_health, 94);
}

// One health against two hits of 5: the first kills, and the second must neither push health below
// 0 nor replace DEAD with HITTED.
TEST_F(DamageBoxesTest, ADeadOwnerStaysDeadWhenASecondHitLandsInTheSameStep) {
  Target* t = add_target({0, 0}, 1);
  HitRecord first{.damage = 5}, second{.damage = 5};
  t->hurt_box->hitted(first);
  EXPECT_EQ(t->state, int(STATES::DEAD));
  t->hurt_box->hitted(second);
  EXPECT_EQ(t->state, int(STATES::DEAD));
  EXPECT_EQ(t->stats->current_health, 0);
  // Twenty frames give the flash time to end. Its end normally sets the state back to IDLE, which
  // must not happen to a dead body.
  step(20);
  EXPECT_EQ(t->state, int(STATES::DEAD));  // the flash ending does not revive it
}

TEST_F(DamageBoxesTest, ALandedHitFlashesAndShowsTheReducedDamageRounded) {
  Target* t = add_target({0, 0}, 100, 25);
  HitRecord hit{.type = DAMAGE_TYPE::PHYSICAL, .damage = 12.9};  // 12.9 - 20 % = 10.32
  // The text shows the reduced damage, 10.32, rounded to 10; the raw 12.9 would have shown 13.
  t->hurt_box->hitted(hit);
  EXPECT_EQ(texts(), std::vector<std::string>{"10"});
  EXPECT_EQ(t->state, int(STATES::HITTED));
  EXPECT_EQ(t->sprite->get_shader_param("add_color"), true);
  // The flash length in seconds times 60 gives its frames; two more cover the cut fraction and the
  // frame in which the timer fires.
  step(int(t->hurt_box->hit_effect_timer()->wait_time * 60) + 2);
  EXPECT_EQ(t->state, int(STATES::IDLE));
  EXPECT_EQ(t->sprite->get_shader_param("add_color"), false);
}

TEST_F(DamageBoxesTest, AnAbsorbedHitShowsMissInTheHurtBoxColour) {
  Target* wall = add_target({50, 0}, 100);
  // A reduction of 1 takes away the whole physical hit, so 10 becomes 0 and the hit counts as
  // absorbed.
  wall->stats->set_raw_value("armor_reduction", 1);
  HitRecord absorbed{.type = DAMAGE_TYPE::PHYSICAL, .damage = 10};
  wall->hurt_box->hitted(absorbed);
  ASSERT_EQ(texts(), std::vector<std::string>{"miss"});
  // The text was the last child added to the game node, so it is found at the last index.
  auto* miss = dynamic_cast<FloatingText*>(global().game->get_child(global().game->get_child_count() - 1));
  EXPECT_EQ(miss->color, *engine::Color::parse("#f79617"));
  // An absorbed hit does not start the hit state, so the target stays IDLE.
  EXPECT_EQ(wall->state, int(STATES::IDLE));
}

TEST_F(DamageBoxesTest, AContactGivesOnePhysicalHit) {
  Target* player = add_target({0, 0}, 100);
  auto* enemy = global().entity_container->add_child(std::make_unique<engine::Node2D>("bat"));
  // The two circles of size 4 have centres 3 apart, so they overlap from the start and no movement
  // is needed.
  enemy->position = {3, 0};
  Stats* enemy_stats = enemy->add_child(std::make_unique<Stats>());
  enemy_stats->set_raw_value("physical_damage", 4);
  auto* box = enemy->add_child(std::make_unique<HitBox>());
  box->set_collision_layer(0);
  box->set_collision_mask(engine::LayerNames::mask("enemy_hurt"));
  box->add_child(engine::CollisionShape2D::circle(4));
  HitRecord seen;
  player->stats->hitted_signal.connect([&](const HitRecord& r) { seen = r; });
  // Contact lasts for all ten frames, yet only one hit of 4 lands: 100 - 4 = 96. Damage on every
  // tick would leave far less.
  step(10);
  EXPECT_EQ(player->stats->current_health, 96);
  EXPECT_EQ(seen.type, DAMAGE_TYPE::PHYSICAL);
  // The owner is the node that carries the hit box, not the box, and the hit position is where
  // that node stands.
  EXPECT_EQ(seen.owner.get(), enemy);
  EXPECT_EQ(seen.position, engine::Vec2(3, 0));
}

}  // namespace
}  // namespace game::test
