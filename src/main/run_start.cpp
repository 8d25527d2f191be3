/*
 * Readies the store and the session first and sets the scene last, so the slot and the difficulty
 * or continue flag are in place before the game scene is made.
 */
#include "src/main/run_start.h"

#include "engine/core/scene_registry.h"
#include "src/core/global.h"
#include "src/core/persistent.h"
#include "src/core/services.h"
#include "src/main/main.h"

namespace game {

bool begin_run(engine::SceneTree& tree, const CommandLine& options, std::string& error) {
  Persistent& store = persistent();
  Global& hub = global();
  store.load_data();
  const int slot = options.slot.value_or(0);
  store.set_current_slot(slot);
  if (options.continue_run) {
    // Stops before the scene changes, so the tree keeps its current one; the slot chosen above
    // stays chosen.
    if (store.get_slot_data(slot).is_null()) {
      error = "No run saved in slot " + std::to_string(slot);
      return false;
    }
    hub.session.use_persistent_data = true;
  } else {
    hub.session.difficulty = options.difficulty.value_or(DIFFICULTIES::NORMAL);
    hub.reset_current_slot();
  }
  tree.set_current_scene(engine::instantiate_scene(Main::SCENE), engine::scene_factory(Main::SCENE));
  return true;
}

}  // namespace game
