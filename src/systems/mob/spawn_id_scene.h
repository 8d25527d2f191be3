#pragma once
// Which scene each spawn id of the wave plans makes: the basic kinds and the thief under
// src/enemies/<id>/<id>, the mini-bosses under src/enemies/mini_bosses/<id>/<id>, the
// centipede boss and the enemy group, which alone has no content record of its own (its
// node reads the batch, and its members' records).

#include <map>
#include <string>

namespace game {

struct SpawnKind {
  std::string scene;
  bool has_record = true;
};

using SpawnIdScene = std::map<std::string, SpawnKind, std::less<>>;

const SpawnIdScene& spawn_id_scene();

}  // namespace game
