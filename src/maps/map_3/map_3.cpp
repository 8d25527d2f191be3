// The crypt, played on the hard difficulty: smaller, so enemies brought anywhere on the
// map are never far, with pillars, crates and rubble.

#include "engine/core/scene_registry.h"
#include "src/maps/game_map.h"

namespace game {
namespace {

const engine::SceneRegistration kMap3("src/maps/map_3", [] {
  return std::make_unique<GameMap>("map_3", MapLayout{.tileset = "assets/tiles/map_3.json",
                                                      .width = 40,
                                                      .height = 28,
                                                      .seed = 31,
                                                      .obstacle_clusters = 12,
                                                      .clear_radius = 6});
});

}  // namespace
}  // namespace game
