#pragma once
// Finds this game's data root at start (see engine/io/data_root.h for the order).

#include <string>

namespace game {

// Players and packagers point the game at its data with this variable.
inline constexpr const char* DATA_ROOT_ENV = "WAVEBOUND_MAGE_DATA";

// Finds the data root and makes it the one in force; false, with a message naming
// every place tried, when there is none.
bool set_up_data_root(std::string& error);

}  // namespace game
