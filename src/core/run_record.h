#pragma once
// The run that has just ended, as an entry of the run history.

#include "engine/core/value.h"

namespace game {

class Global;

// The entry for the run in `hub`'s run log that reached `wave`, dated now.
engine::Value run_entry(const Global& hub, int wave);

// Adds the run to the history file and returns the entry as kept (with the bests it
// beat); null, logged, when the entry could not be kept. A history that cannot be read
// is started anew.
engine::Value record_run(const Global& hub, int wave);

}  // namespace game
