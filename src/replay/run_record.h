#pragma once
// The run that has just ended, as an entry of the run history.

#include "engine/core/value.h"

namespace game {

class Global;

// The entry for the run in `hub`'s run log that reached `wave`, dated now, with the game
// speed and the name of the replay being recorded into the replay folder.
engine::Value run_entry(const Global& hub, int wave);

// Adds the run to the history file and returns the entry as kept (with the bests it
// beat); null, logged, when the entry could not be kept. A history that cannot be read
// is started anew. A run played back from a replay is not added again: its entry is the
// one the history kept for it.
engine::Value record_run(const Global& hub, int wave);

}  // namespace game
