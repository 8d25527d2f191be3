/*
 * Converts three of the enumerations to and from their names. One table per enumeration serves
 * both directions: the enumerator's number is the index, and a name is found by a linear,
 * case-sensitive search.
 */
#include "src/classes/global_enums.h"

namespace game {

namespace {

template <class E, size_t N>
std::optional<E> find_name(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return E(i);
  }
  return std::nullopt;
}

// Each table must keep the order of its enumeration: RANGE is 2, so "RANGE" must stay at index 2.
// A new enumerator needs its name at the same place.
constexpr std::array<std::string_view, 4> kDamageTypes = {"MAGIC", "PHYSICAL", "RANGE", "CRITICAL"};
constexpr std::array<std::string_view, 2> kSpellTypes = {"AUTOCAST", "ULTIMATE"};
constexpr std::array<std::string_view, 3> kWaveEvents = {"SPAWN", "TIMEOUT", "SET"};

}  // namespace

std::string_view damage_type_name(DAMAGE_TYPE type) {
  return kDamageTypes[size_t(type)];
}
std::optional<DAMAGE_TYPE> damage_type_from_name(std::string_view name) {
  return find_name<DAMAGE_TYPE>(kDamageTypes, name);
}
std::string_view spell_type_name(SPELL_TYPE type) {
  return kSpellTypes[size_t(type)];
}
std::optional<SPELL_TYPE> spell_type_from_name(std::string_view name) {
  return find_name<SPELL_TYPE>(kSpellTypes, name);
}
std::string_view wave_event_name(WAVE_EVENTS event) {
  return kWaveEvents[size_t(event)];
}
std::optional<WAVE_EVENTS> wave_event_from_name(std::string_view name) {
  return find_name<WAVE_EVENTS>(kWaveEvents, name);
}

}  // namespace game
