#if GAME_DEVELOPER_BUILD

#include "src/debug/spawn_test/spawn_test_scene.h"

#include <numbers>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/render/renderer.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/hud/hud.h"
#include "src/maps/game_map.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"
#include "src/systems/mob/mob_system.h"

namespace game {

namespace {

const engine::SceneRegistration kSpawnTestScene{
    SpawnTestScene::SCENE, test_arena::with_game_objects([] { return std::make_unique<SpawnTestScene>(); })};

constexpr float TRIAL_START = 10.0f;
constexpr float TRIAL_STEP = 20.0f;

// A random whole degree from 0 to 359, given in radians for rotated(): 90 comes back as about
// 1.571.
float random_degrees() {
  return float(engine::rng().randi_range(0, 359)) * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& SpawnTestScene::enemy_scene() {
  static const std::map<std::string, std::string, std::less<>> table = [] {
    std::map<std::string, std::string, std::less<>> t;
    // "bat" becomes "src/enemies/bat/bat", so a kind added to ENEMIES needs a scene registered
    // under a path of this form.
    for (const char* kind : ENEMIES) t[kind] = std::string("src/enemies/") + kind + "/" + kind;
    return t;
  }();
  return table;
}

SpawnTestScene::SpawnTestScene() : engine::Node2D("main") {
  std::unique_ptr<engine::Node> made = engine::instantiate_scene(MAP);
  // The raw pointer stays good after the move below because the tree then owns the node. A scene
  // of another type leaves map null, which the later uses check for.
  map = dynamic_cast<GameMap*>(made.get());
  if (map) {
    made->set_name("map_1");
    add_child_node(std::move(made));
  } else {
    engine::log_error("Invalid map scene: " + std::string(MAP));
  }
  center = add_child(std::make_unique<engine::Node2D>("center"));
  if (map) center->position = map->get_center();
  add_child(std::make_unique<engine::Node2D>("floor_container"));
  add_child(std::make_unique<engine::Node2D>("drop_container"));
  entity_container = add_child(std::make_unique<engine::Node2D>("entity_container"));
  player = entity_container->add_child(std::make_unique<Player>());
  player->position = center->position;
  add_child(std::make_unique<Hud>());
  add_child(std::make_unique<MobSystem>());
}

void SpawnTestScene::_ready() {
  Global& hub = global();
  if (!hub.player.get()) hub.set_nodes_refs();
  if (engine::Renderer* renderer = engine::Renderer::current()) renderer->clear_color = {0, 0, 0, 1};
  if (map) hub.calculate_bounds(*map->tile_bounds());
  hub.set_settings();
  player->show();
  player->state = STATES::IDLE;
  Global::set_camera_bounds(*player->camera_2d, hub.map_bounds);
  _spawn_circle(START_COUNT, {ENEMIES.begin(), ENEMIES.end()}, START_RADIUS);
}

// Places are spread evenly, 9 degrees apart for 40 enemies, on a ring turned by one random angle.
// A place that fails ATTEMPTS tests is dropped, so the result can be shorter than `lenght`.
// Overlap with enemies already placed is not checked.
std::vector<engine::Vec2> SpawnTestScene::_spawn_circle(int lenght, const std::vector<std::string>& enemies,
                                                        float radius) {
  std::vector<engine::Vec2> safe;
  if (lenght <= 0 || enemies.empty()) return safe;
  const engine::Vec2 ring = engine::Vec2{radius, 0.0f}.rotated(random_degrees());
  const engine::Vec2 middle = center->position;
  const float step = 2.0f * std::numbers::pi_v<float> / float(lenght);
  const engine::Rect2& bounds = global().map_bounds;
  for (int i = 0; i < lenght; ++i) {
    engine::Vec2 candidate = middle + ring.rotated(step * float(i));
    float trial = TRIAL_START;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
      if (!bounds.has_point(candidate)) {
        // The reach grows before it is used, so retries look 30, 50, 70 and so on away, up to 390
        // at the twentieth test. Until a first enemy stands there is no taken place to search
        // around, and the centre serves instead.
        trial += TRIAL_STEP;
        const engine::Vec2 reach = engine::Vec2{trial, 0.0f}.rotated(random_degrees());
        candidate = safe.empty()
                        ? middle + reach.rotated(step * float(i))
                        : safe[size_t(engine::rng().randi_range(0, int64_t(safe.size()) - 1))] + reach;
        continue;
      }
      const std::string& kind = enemies[size_t(engine::rng().randi_range(0, int64_t(enemies.size()) - 1))];
      const auto scene = enemy_scene().find(kind);
      std::unique_ptr<engine::Node> enemy =
          scene == enemy_scene().end() ? nullptr : engine::instantiate_scene(scene->second);
      if (!enemy || !enemy->is_node2d()) {
        engine::log_error("Invalid enemy kind: " + kind);
        // An unusable kind gives up this place without drawing another; the places after it are
        // still tried.
        break;
      }
      static_cast<engine::Node2D*>(enemy.get())->position = candidate;
      global().add_entity(std::move(enemy));
      // Recorded only once the enemy is handed over, because retries search around these points.
      safe.push_back(candidate);
      break;
    }
  }
  return safe;
}

}  // namespace game

#endif
