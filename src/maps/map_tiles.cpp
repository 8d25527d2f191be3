/*
 * Reads a tileset description into the tables a map is built from: ids by name, weighted floor
 * tiles and obstacle ids. A file that cannot be used ends the load early, while a single bad tile
 * is logged and skipped. floor_weight_ is kept as the sum of the listed weights, which
 * random_floor relies on when it draws a number below that sum and walks the list.
 */
#include "src/maps/map_tiles.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/value_json.h"
#include "engine/io/atomic_file.h"
#include "engine/io/json.h"
#include "engine/render/texture_store.h"

namespace game {

MapTiles MapTiles::load(std::string_view json_path) {
  MapTiles tiles;
  engine::TextureStore& store = engine::TextureStore::instance();
  const std::filesystem::path path = store.root() / json_path;
  const std::optional<std::string> text = engine::read_file(path);
  const std::optional<engine::Value> json = text ? engine::parse_json(*text) : std::nullopt;
  if (!json || !json->is_object() || !(*json)["tiles"].is_array() || !(*json)["image"].is_string()) {
    engine::log_error("Cannot load tileset: " + std::string(json_path));
    return tiles;
  }
  // The picture's path is relative to the description's folder: "map.png" named in
  // "assets/tiles/map_1.json" becomes "assets/tiles/map.png".
  const std::filesystem::path image =
      std::filesystem::path(json_path).parent_path() / (*json)["image"].get<std::string>();
  const engine::Vec2 size{float(json->value("tile_width", 16)), float(json->value("tile_height", 16))};
  tiles.tile_set_ = engine::TileSet::from_grid(store.get(image.string()), size);
  for (const engine::Value& tile : (*json)["tiles"]) {
    const int id = tile.value("id", -1);
    const std::string name = tile.value("name", "");
    const std::string kind = tile.value("kind", "");
    if (id < 0 || !tiles.tile_set_->find(id)) {
      engine::log_error("Invalid tile: " + tile.dump());
      continue;
    }
    tiles.tile_set_->set_solid(id, tile.value("solid", false));
    // When a name is repeated, the later tile's id replaces the earlier one.
    tiles.ids_[name] = id;
    if (kind == "floor") {
      // A negative weight counts as 0, so it cannot lower the total; such a tile is passed over
      // while others have weight.
      const int weight = std::max(tile.value("weight", 1), 0);
      tiles.floors_.push_back({id, weight});
      tiles.floor_weight_ += weight;
    } else if (kind == "obstacle") {
      tiles.obstacles_.push_back(id);
    }
  }
  return tiles;
}

int MapTiles::id(std::string_view name) const {
  auto it = ids_.find(name);
  return it == ids_.end() ? -1 : it->second;
}

int MapTiles::random_floor(engine::Random& random) const {
  if (floors_.empty()) return -1;
  // With no weight at all the range below would be empty, so the first floor tile is used.
  if (floor_weight_ <= 0) return floors_.front().id;
  // With weights 5, 3 and 2, a pick of 6 is not below 5, drops to 1, and falls in the second
  // tile's share.
  int pick = int(random.randi_range(0, floor_weight_ - 1));
  for (const Weighted& floor : floors_) {
    if (pick < floor.weight) return floor.id;
    pick -= floor.weight;
  }
  return floors_.back().id;
}

}  // namespace game
