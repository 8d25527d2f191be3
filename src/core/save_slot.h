#pragma once
// A run in the current save slot of Persistent: what is written at every completed wave
// and at the player's death, what a continued run reads back, and a fresh slot.

namespace game {

class Global;

namespace save_slot {

// The running game into the slot, then the file; nothing once the player is gone.
void save_run(Global& hub);
// The time, kills and run log into the slot, then the file (at the player's death).
void save_log(Global& hub);
// The running game from the slot.
void restore_run(Global& hub);
// A fresh slot for a new run at the session's difficulty, then the file.
void reset(Global& hub);

}  // namespace save_slot
}  // namespace game
