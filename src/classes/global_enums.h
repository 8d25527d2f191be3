#pragma once
// The game-wide enumerations and lists of the hub. Values are numbered from 0 in
// the order given: save slots store DIFFICULTIES as numbers, content records
// store DAMAGE_TYPE and SPELL_TYPE by name.

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class DIFFICULTIES { EASY, NORMAL, HARD };
enum class DAMAGE_TYPE { MAGIC, PHYSICAL, RANGE, CRITICAL };
enum class SPELL_TYPE { AUTOCAST, ULTIMATE };
enum class WAVE_EVENTS { SPAWN, TIMEOUT, SET };
// Body states shared by the player and every enemy.
enum class STATES { SPAWNING, IDLE, WALK, DEAD, HITTED };

// The attributes the player buys with upgrade points, in the order the game lists them.
inline constexpr std::array<std::string_view, 6> STATS_ATTRS = {"strength",     "vitality",  "agility",
                                                                "intelligence", "dexterity", "luck"};

std::string_view damage_type_name(DAMAGE_TYPE type);
// "MAGIC" -> MAGIC; nothing for an unknown name.
std::optional<DAMAGE_TYPE> damage_type_from_name(std::string_view name);
std::string_view spell_type_name(SPELL_TYPE type);
std::optional<SPELL_TYPE> spell_type_from_name(std::string_view name);
std::string_view wave_event_name(WAVE_EVENTS event);
std::optional<WAVE_EVENTS> wave_event_from_name(std::string_view name);

}  // namespace game
