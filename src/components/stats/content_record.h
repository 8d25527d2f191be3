#pragma once
// Content records applied to the bodies they describe: a character's stats, and an
// enemy's level, worth, behaviours, collision bits, stats and growth per level. A
// malformed record, a character without a child "stats" or a value of the wrong type
// is logged and changes nothing (that value: the rest still applies).

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace game {
class BehaviourReceiver;
class EnemyRecordTarget;
class Stats;
}  // namespace game

namespace game::content_record {

// data.stats onto the body's child "stats": raw keys as raw values, other keys as plain
// fields; then full health.
void apply_character(engine::Node& body, const engine::Value& data);
// An enemy record: level, experience, knockback, drops, behaviours, collision layers
// and mask, stats, and the growth per level above 1.
void apply_enemy(EnemyRecordTarget& body, const engine::Value& data);
// A record's "behaviours": ids, or {id, data} where data aimed at "player" gets the
// hub's player as its target.
void add_behaviours(BehaviourReceiver& container, const engine::Value& behaviours);

// The raw values of the attributes bought with upgrade points, by name: what a save
// slot keeps of a character's stats.
engine::Value attribute_values(const Stats& stats);
// A restored character's stats: recomputed from what it owns now, then full health.
void refresh_character(Stats& stats);

}  // namespace game::content_record
