#pragma once
// A map's tileset as the art tools describe it (assets/tiles/<name>.json beside its
// picture): the drawable tiles with their solid flags, the floor tiles with the weights
// used to scatter them, the border walls by name and the obstacle tiles.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/tile_set.h"

namespace game {

class MapTiles {
 public:
  struct Weighted {
    int id = 0;
    int weight = 1;
  };

  // Reads the description at `json_path` (relative to the texture store's root). A
  // missing or faulty file is logged ("Cannot load tileset: " + path) and gives a
  // tileset without tiles, whose maps draw nothing and block nothing.
  static MapTiles load(std::string_view json_path);

  const std::shared_ptr<engine::TileSet>& tile_set() const { return tile_set_; }
  // The id of the tile of that name, or -1.
  int id(std::string_view name) const;
  const std::vector<int>& obstacles() const { return obstacles_; }
  bool empty() const { return floors_.empty(); }
  // A floor tile drawn by weight; -1 when there are none.
  int random_floor(engine::Random& random) const;

 private:
  std::shared_ptr<engine::TileSet> tile_set_ = std::make_shared<engine::TileSet>();
  std::map<std::string, int, std::less<>> ids_;
  std::vector<Weighted> floors_;
  int floor_weight_ = 0;
  std::vector<int> obstacles_;
};

}  // namespace game
