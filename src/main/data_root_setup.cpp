#include "src/main/data_root_setup.h"

#include <cstdlib>

#include "engine/io/data_root.h"
#include "engine/render/texture_store.h"

// The build's install layout and the file it writes beside an uninstalled binary.
#ifndef GAME_DATA_FROM_BINARY
#error "GAME_DATA_FROM_BINARY names the installed data folder relative to the binary's"
#endif
#ifndef GAME_SOURCE_TREE_FILE
#error "GAME_SOURCE_TREE_FILE names the file that points an uninstalled build at its source tree"
#endif

namespace game {

bool set_up_data_root(std::string& error) {
  engine::DataRootSearch search;
  search.env_name = DATA_ROOT_ENV;
  if (const char* value = std::getenv(DATA_ROOT_ENV)) search.env_value = value;
  search.binary_dir = engine::running_binary_dir();
  search.installed_from_binary = GAME_DATA_FROM_BINARY;
  search.source_tree_file = GAME_SOURCE_TREE_FILE;
  // Content records and wave plans live under src/, everything else under assets/.
  search.markers = {"src/systems/mob/waves.json", "assets/fonts", "assets/i18n"};
  const engine::DataRootLookup lookup = engine::find_data_root(search);
  if (!lookup.root) {
    error = lookup.error_text() + "\nSet " + DATA_ROOT_ENV + " to the folder that holds assets/ and src/.";
    return false;
  }
  engine::set_data_root(*lookup.root);
  engine::TextureStore::instance().set_root(lookup.root->path);
  return true;
}

}  // namespace game
