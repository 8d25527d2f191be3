#pragma once
// How the wave editor shows and reads wave plans as text: a row's two header lines,
// an event's one-line text form, typing into that form, and the check of every spawn
// id before a save. Plans are the ordered JSON values of WavesData.

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "src/systems/mob/waves_data.h"

namespace game {

// "#1  spawns: 28 (5 - 10 max alive 10)" and, on the second line, "jelly x23, bat x5":
// the spawn events only, ids in the order they first appear. `index` counts from 0.
std::string wave_header_text(const engine::Value& plan, int index);

// "mob bat 8 circle" for an enemy group (its spawn size only when it has one), else "skeleton 12".
std::string event_text(const engine::Value& entry);

enum class EventTextResult {
  CHANGED,      // id and size taken from the text
  MOB_KEPT,     // the text names "mob": only the id became "mob"
  MOB_REFUSED,  // as MOB_KEPT, on an entry that already was a group (edited as JSON only)
};
// Takes a typed text form into `entry`: "skeleton 12" gives id "skeleton" and size 12,
// "skeleton" alone size 0.
EventTextResult apply_event_text(engine::Value& entry, const std::string& text);

// One error text per spawn event whose id (less any "mob_") names no spawn scene, in
// wave and event order: "Invalid id \"bat2\" at wave #1 event #3 ". Other event types are
// not checked.
std::vector<std::string> invalid_spawn_ids(const WavePlans& plans);

// A number as the editor prints it: whole numbers without a fraction.
std::string number_text(const engine::Value& number);

}  // namespace game
