/*
 * Builds the table once, on the first call, and returns the same read-only map from then on, so a
 * reference to an entry stays valid until static objects are destroyed.
 */
#include "src/systems/mob/spawn_id_scene.h"

namespace game {

const SpawnIdScene& spawn_id_scene() {
  static const SpawnIdScene table = [] {
    SpawnIdScene t;
    for (const char* id : {"skeleton", "bat", "jelly", "eye", "ghost", "thief"}) {
      t[id] = {std::string("src/enemies/") + id + "/" + id};
    }
    for (const char* id : {"jelly_king", "skeleton_king", "bat_king", "eye_king", "ghost_king", "book"}) {
      t[id] = {std::string("src/enemies/mini_bosses/") + id + "/" + id};
    }
    t["centipede_boss"] = {"src/enemies/bosses/centipede_boss/centipede_boss"};
    t["mob"] = {"src/enemies/mob/mob", false};
    return t;
  }();
  return table;
}

}  // namespace game
