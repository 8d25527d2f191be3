#pragma once
// The check a decrypted save passes before any of it reaches the game. The pass phrase
// ships with the game, so a save is outside input: every key the game reads is checked
// for its type, its range and, where the game keeps an integer, for a whole number.
// Keys the game does not know are left alone (a newer build may have written them);
// nesting is limited by the JSON reader.

#include <string>

#include "engine/core/value.h"

namespace game {

struct SaveLimits {
  // The highest slot number a file may hold.
  static constexpr int MAX_SLOT = 99;
  // Far beyond any run; every wave up to it is generated when a run continues there.
  static constexpr int MAX_WAVE_INDEX = 300;
  static constexpr int MAX_LEVEL = 10000;
  static constexpr int MAX_UPGRADE_LEVEL = 1000;
  // Counters (coins, kills, seconds) stay well inside an int.
  static constexpr double MAX_COUNT = 1e9;
  // Sums of damage and the attributes' raw values.
  static constexpr double MAX_AMOUNT = 1e15;
  static constexpr size_t MAX_OWNED = 256;
  static constexpr size_t MAX_ID_LENGTH = 64;
};

// Empty when `data` may be used as the save data; otherwise its first problem, as the
// dotted path and what is wrong there ("slots.2.game.wave_index: not a whole number
// from 0 to 300").
std::string find_save_problem(const engine::Value& data);

}  // namespace game
