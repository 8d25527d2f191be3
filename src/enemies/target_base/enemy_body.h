#pragma once
// Pieces every enemy body uses: the ordinary ones (TargetBase) and the centipede boss,
// whose body is built otherwise. A body dies once: `start_dying` is true only the first
// time, so `enemy_died` goes out at most once per body.

#include <cstdint>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/value_json.h"
#include "src/enemies/behaviours/behaviour_host.h"

namespace game {

class EnemyRecordTarget;
class HealthBar;
class Stats;
struct HitRecord;

namespace enemy_body {

// The collision bit of a layer named in the project set-up.
uint32_t layer_bit(const char* name);

// The body's `state` as an integer property (values past HITTED are refused).
template <class Body>
engine::Property state_property() {
  return {"state",
          [](const engine::Object& o) { return engine::Value(int(static_cast<const Body&>(o).state)); },
          [](engine::Object& o, const engine::Value& v) {
            if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > int(STATES::HITTED))
              return false;
            static_cast<Body&>(o).state = STATES(v.get<int>());
            return true;
          }};
}

// Hands the body its content record: `data` when a spawner filled it, else the record
// "enemy_" + `id` (an unknown id is logged and leaves `data` empty).
void set_data(EnemyRecordTarget& body, const std::string& id, engine::Value& data);

// After a hit: the bar shows the health left (a living enemy at least a tenth of a bar)
// until its hide timer runs out, and the spell that hit is credited with the damage.
void show_hit(HealthBar& health_bar, const Stats& stats, const HitRecord& hit);

// False when the body is dead already. Else it is DEAD from now on and, with `emit`,
// Global's `enemy_died` has gone out (experience, kill, drop).
bool start_dying(BehaviourHost& body, bool emit);

}  // namespace enemy_body
}  // namespace game
