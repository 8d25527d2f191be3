// The meadow, played on the easy and normal difficulties: wide, with trees, bushes and
// boulders to walk around.

#include "engine/core/scene_registry.h"
#include "src/maps/game_map.h"

namespace game {
namespace {

const engine::SceneRegistration kMap1("src/maps/map_1", [] {
  return std::make_unique<GameMap>("map_1", MapLayout{.tileset = "assets/tiles/map_1.json",
                                                      .width = 64,
                                                      .height = 40,
                                                      .seed = 11,
                                                      .obstacle_clusters = 22,
                                                      .clear_radius = 7});
});

}  // namespace
}  // namespace game
