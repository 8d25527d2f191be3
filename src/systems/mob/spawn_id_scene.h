#pragma once
// Which scene each spawn id of the wave plans makes: the basic kinds and the thief under
// src/enemies/<id>/<id>, the mini-bosses under src/enemies/mini_bosses/<id>/<id>, the
// centipede boss and the enemy group.

#include <map>
#include <string>

namespace game {

using SpawnIdScene = std::map<std::string, std::string, std::less<>>;

const SpawnIdScene& spawn_id_scene();

}  // namespace game
