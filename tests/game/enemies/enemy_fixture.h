#pragma once
// A game scene for enemy tests: the hub's objects, a root "main" with the entity and
// drop containers registered with the hub, a stand-in player with stats and a hurt
// box, and helpers to make enemies from their registered scenes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_registry.h"
#include "engine/render/texture_store.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/enemies/behaviours/behaviour_host.h"
#include "src/enemies/behaviours/container/behaviour_container.h"
#include "src/enemies/target_base/target_base.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {

// The player as enemies see it: a position, a state, stats and a hurt box.
class StandInPlayer : public FakeFighter {
 public:
  StandInPlayer() : FakeFighter("player") {
    stats = add_child(std::make_unique<Stats>());
    hurt_box = add_child(std::make_unique<HurtBox>());
    hurt_box->set_collision_layer(1u << global().get_layer("player_hurt"));
    hurt_box->set_collision_mask(0);
    hurt_box->add_child(engine::CollisionShape2D::circle(6.0f));
    stats->hitted_signal.connect(this, [this](const HitRecord& hit) {
      ++hits;
      last_hit = hit;
    });
  }
  int hits = 0;
  HitRecord last_hit;
};

// A bare behaviour host with stats, for the framework and the move behaviours.
class TestHost : public engine::Node2D, public BehaviourHost {
 public:
  explicit TestHost(bool with_stats = true) : engine::Node2D("host") {
    if (with_stats) stats = add_child(std::make_unique<Stats>());
    container = add_child(std::make_unique<BehaviourContainer>());
  }
  engine::Node2D& host_node() override { return *this; }
  double get_move_speed() const override { return move_speed; }
  Stats* get_stats() const override { return stats; }
  bool _can_move() const override { return can_move; }
  double move_speed = 50.0;
  bool can_move = true;
  Stats* stats = nullptr;
  BehaviourContainer* container;
};

class EnemyFixture : public GameFixture {
 protected:
  void SetUp() override {
    saved_texture_root_ = engine::TextureStore::instance().root();
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
    auto scene = std::make_unique<engine::Node2D>("main");
    main = scene.get();
    entities = main->add_child(std::make_unique<engine::Node2D>("entity_container"));
    drops = main->add_child(std::make_unique<engine::Node2D>("drop_container"));
    player = entities->add_child(std::make_unique<StandInPlayer>());
    tree.set_current_scene(std::move(scene));
    global().set_nodes_refs();
    global().map_bounds = {0, 0, 480, 270};
    player->position = {240, 135};
  }

  void TearDown() override {
    GameFixture::TearDown();
    engine::TextureStore::instance().set_root(saved_texture_root_);
  }

  // An enemy from its spawn scene, at `position`, in the entity container.
  TargetBase* spawn(const std::string& scene, engine::Vec2 position) {
    std::unique_ptr<engine::Node> made = engine::instantiate_scene(scene);
    auto* body = dynamic_cast<TargetBase*>(made.get());
    EXPECT_NE(body, nullptr) << scene;
    if (!body) return nullptr;
    body->position = position;
    entities->add_child(std::move(made));
    return body;
  }
  // Steps until the spawn glow has finished.
  void finish_spawning(int frames = 45) { step(frames); }

  TestHost* add_host(bool with_stats = true) {
    return entities->add_child(std::make_unique<TestHost>(with_stats));
  }

  engine::Node2D* main = nullptr;
  engine::Node2D* entities = nullptr;
  engine::Node2D* drops = nullptr;
  StandInPlayer* player = nullptr;

 private:
  std::filesystem::path saved_texture_root_;
};

}  // namespace game::test
