#pragma once
// One number for the state of a run: the mage's position, health, level and coins,
// the enemies alive and the wave index. Two runs that hash alike at the same frame are
// in step; a replay compares its playback with the recording this way.

#include <cstdint>

#include "engine/core/scene_tree.h"

namespace game {

uint64_t run_state_hash(const engine::SceneTree& tree);

}  // namespace game
