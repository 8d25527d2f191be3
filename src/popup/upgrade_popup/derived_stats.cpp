/*
 * Turns the current stats into label and text pairs for display, reading them afresh on each call
 * and keeping nothing. Most values pass through one of three small formatters, chosen by how the
 * stat is read.
 */
#include "src/popup/upgrade_popup/derived_stats.h"

#include <cmath>
#include <cstdio>

#include "src/components/stats/stats.h"

namespace game {

namespace {

std::string whole_number(double value) {
  // Cuts toward zero and does not round, so 7.9 reads "7".
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

// Two decimals and a unit; a stat at 0 reads plainly "0".
std::string decimals(double value, const char* unit = "") {
  // Only an exact zero reads "0"; 0.004 becomes "0.00".
  if (value == 0.0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f%s", value, unit);
  return buffer;
}

// Takes a share, not a percentage: 0.125 reads "12.50%".
std::string percent(double share) {
  return decimals(share * 100.0, "%");
}

}  // namespace

std::vector<DerivedStats::Row> DerivedStats::rows(const Stats& stats) {
  const auto v = [&stats](StatKey key) { return stats.value(key); };
  // Seconds per attack become attacks per second, so 0.5 gives "2.00/s". A time of 0 gives a rate
  // of 0 instead of a division by zero.
  const double rate = stats.attack_speed_time == 0.0 ? 0.0 : 1.0 / stats.attack_speed_time;
  char move_speed[64];
  std::snprintf(move_speed, sizeof move_speed, "%.2f", v(StatKey::move_speed));
  return {
      {"MAX_HEALTH", whole_number(v(StatKey::max_health))},
      {"HEALTH_REGEN", decimals(v(StatKey::health_regen), "/s")},
      {"HEALING_EFFECTIVENESS", percent(v(StatKey::healing_effectiveness))},
      {"MAGIC_DAMAGE", decimals(v(StatKey::magic_damage))},
      {"ATTACK_RANGE", whole_number(v(StatKey::attack_range))},
      {"MOVE_SPEED", move_speed},
      {"ATTACK_SPEED", whole_number(v(StatKey::attack_speed))},
      {"ATTACK_SPEED_RATE", decimals(rate, "/s")},
      {"FLEE", whole_number(v(StatKey::flee))},
      {"ARMOR", decimals(v(StatKey::armor))},
      {"EVASION", percent(v(StatKey::evasion))},
      {"COOLDOWN_REDUCTION", percent(v(StatKey::cooldown_reduction))},
      {"PHYSICAL_DAMAGE_REDUCTION", percent(v(StatKey::armor_reduction))},
      {"MAGIC_DAMAGE_REDUCTION", percent(v(StatKey::magic_resistance))},
  };
}

}  // namespace game
