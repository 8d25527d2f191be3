#pragma once
// Opens a run as the new game and continue screens would: chooses the slot, then
// resets it for a new run at the chosen difficulty, or marks it to be continued;
// then enters the game scene.

#include <string>

#include "engine/core/scene_tree.h"
#include "src/main/command_line.h"

namespace game {

// False, with `error` set, when the slot to continue holds no run.
bool begin_run(engine::SceneTree& tree, const CommandLine& options, std::string& error);

}  // namespace game
