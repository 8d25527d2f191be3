// Every test reads the game's content from the source tree, as an uninstalled build does.

#include "engine/io/data_root.h"

namespace {

const bool kDataRootSet = [] {
  engine::set_data_root({GAME_SOURCE_DIR, engine::DataRootKind::SOURCE_TREE});
  return true;
}();

}  // namespace
