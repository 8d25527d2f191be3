/*
 * Walks a parsed save from the top down and returns the text of its first problem, or an empty
 * string. find_save_problem checks the version and the slot keys itself, then hands each slot to a
 * Checker, whose game and player methods apply tables of NumberRule. A missing key passes, except
 * for the version and the id of an owned entry.
 */
#include "src/core/save_validator.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <span>

#include "engine/core/value_json.h"
#include "src/classes/global_enums.h"

namespace game {
namespace {

using engine::Value;
using L = SaveLimits;

// WHOLE is judged by value and not by JSON type, so 3.0 passes as well as 3.
enum class Kind { WHOLE, NUMBER };

// One numeric key of an object; both min and max are allowed values.
struct NumberRule {
  std::string_view key;
  Kind kind;
  double min;
  double max;
};

// Prints whole limits without decimals: 300.0 gives "300", while 0.5 gives "0.500000". The 1e18
// bound keeps the cast within a long long.
std::string number_text(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e18)
    return std::to_string(static_cast<long long>(value));
  return std::to_string(value);
}

// Empty when `value` is a number of that kind in the range.
std::string number_problem(const Value& value, Kind kind, double min, double max) {
  const std::string range = " from " + number_text(min) + " to " + number_text(max);
  const std::string wanted = kind == Kind::WHOLE ? "a whole number" : "a number";
  // The type is tested first because get<double> needs a number.
  if (!value.is_number()) return "not " + wanted + range;
  const double number = value.get<double>();
  // The finite test is needed for NaN, which compares false with both limits and would slip past
  // them. For WHOLE from 0 to 300, 300.0 passes, 2.5 fails against its floor of 2, and 301 fails
  // the maximum.
  if (!std::isfinite(number) || (kind == Kind::WHOLE && number != std::floor(number)) || number < min ||
      number > max) {
    return "not " + wanted + range;
  }
  return {};
}

// Collects the first problem; every check below goes on quietly once one is found.
class Checker {
 public:
  const std::string& problem() const { return problem_; }
  bool ok() const { return problem_.empty(); }

  // Later calls change nothing, so the problem reported is the first in the order of the checks.
  void fail(const std::string& path, const std::string& what) {
    if (ok()) problem_ = path + ": " + what;
  }

  // Null stands for "not saved yet" everywhere inside a slot. True for an object to look into.
  bool object_or_null(const Value& value, const std::string& path) {
    // Null gives false without a problem. Once a problem is recorded the result is false even for
    // a good object, which keeps callers from going deeper.
    if (!value.is_null() && !value.is_object()) fail(path, "not an object");
    return ok() && value.is_object();
  }

  void numbers(const Value& object, const std::string& path, std::span<const NumberRule> rules) {
    for (const NumberRule& rule : rules) {
      const auto found = object.find(rule.key);
      if (found == object.end() || found->is_null()) continue;
      if (std::string what = number_problem(*found, rule.kind, rule.min, rule.max); !what.empty())
        fail(path + "." + std::string(rule.key), what);
    }
  }

  // An object of ids to numbers (damage by spell, level by item).
  void number_map(const Value& object, const std::string& key, const std::string& path, Kind kind, double min,
                  double max) {
    const auto found = object.find(key);
    if (found == object.end() || !object_or_null(*found, path + "." + key)) return;
    for (const auto& [id, value] : found->items()) {
      // Unlike in numbers, a null value here is a problem: an id that is listed must have its
      // number.
      if (std::string what = number_problem(value, kind, min, max); !what.empty())
        fail(path + "." + key + "." + id, what);
    }
  }

  // [{id, level}, ...]: learned spells or owned items.
  void owned_list(const Value& player, const std::string& key, const std::string& path) {
    const auto found = player.find(key);
    if (found == player.end() || found->is_null()) return;
    const std::string here = path + "." + key;
    // The size is tested before the loop, which bounds the work: 256 entries pass, 257 are refused
    // as a whole.
    if (!found->is_array() || found->size() > L::MAX_OWNED) {
      fail(here, "not a list of at most " + std::to_string(L::MAX_OWNED) + " entries");
      return;
    }
    for (size_t i = 0; i < found->size(); ++i) {
      const Value& entry = (*found)[i];
      const std::string at = here + "." + std::to_string(i);
      if (!entry.is_object()) {
        fail(at, "not an object");
        continue;
      }
      // A missing id becomes null and fails is_string, and the short circuit then keeps get_ref
      // from being called on a value that is not a string.
      const Value id = entry.value("id", Value());
      if (!id.is_string() || id.get_ref<const std::string&>().empty() ||
          id.get_ref<const std::string&>().size() > L::MAX_ID_LENGTH) {
        fail(at + ".id", "not an id of 1 to " + std::to_string(L::MAX_ID_LENGTH) + " characters");
      }
      // A missing level passes, and restore_run reads it as 1.
      static constexpr NumberRule LEVEL[] = {{"level", Kind::WHOLE, 1, L::MAX_UPGRADE_LEVEL}};
      numbers(entry, at, LEVEL);
    }
  }

  // The attributes' raw values; nothing else may be set on the player's stats.
  void attributes(const Value& player, const std::string& path) {
    const auto found = player.find("stats");
    if (found == player.end() || !object_or_null(*found, path + ".stats")) return;
    for (const auto& [key, value] : found->items()) {
      const std::string at = path + ".stats." + key;
      // The keys are a closed list here: a name outside STATS_ATTRS refuses the save, while
      // unknown keys next to "stats" are not looked at.
      if (std::find(STATS_ATTRS.begin(), STATS_ATTRS.end(), key) == STATS_ATTRS.end()) {
        fail(at, "not an attribute");
      } else if (std::string what = number_problem(value, Kind::NUMBER, -L::MAX_AMOUNT, L::MAX_AMOUNT);
                 !what.empty()) {
        fail(at, what);
      }
    }
  }

  void game(const Value& slot, const std::string& path) {
    const auto found = slot.find("game");
    if (found == slot.end() || !object_or_null(*found, path)) return;
    static constexpr NumberRule RULES[] = {
        {"difficulty", Kind::WHOLE, 0, double(DIFFICULTIES::HARD)},
        {"wave_index", Kind::WHOLE, 0, L::MAX_WAVE_INDEX},
        {"time_ellapsed", Kind::WHOLE, 0, L::MAX_COUNT},
        {"kills", Kind::WHOLE, 0, L::MAX_COUNT},
    };
    numbers(*found, path, RULES);
    const auto log = found->find("log_data");
    const std::string log_path = path + ".log_data";
    // Returns from the whole method when there is no log, so checks that don't concern the log
    // belong above this line.
    if (log == found->end() || !object_or_null(*log, log_path)) return;
    static constexpr NumberRule LOG_RULES[] = {
        {"player_damage_taken", Kind::NUMBER, -L::MAX_AMOUNT, L::MAX_AMOUNT},
        {"player_level", Kind::WHOLE, 1, L::MAX_LEVEL},
        {"player_deaths", Kind::WHOLE, 0, L::MAX_COUNT},
        {"coins", Kind::NUMBER, -L::MAX_AMOUNT, L::MAX_AMOUNT},
    };
    numbers(*log, log_path, LOG_RULES);
    number_map(*log, "spell_damage", log_path, Kind::NUMBER, -L::MAX_AMOUNT, L::MAX_AMOUNT);
    number_map(*log, "spell_level", log_path, Kind::WHOLE, 1, L::MAX_UPGRADE_LEVEL);
    number_map(*log, "item_level", log_path, Kind::WHOLE, 1, L::MAX_UPGRADE_LEVEL);
  }

  void player(const Value& slot, const std::string& path) {
    const auto found = slot.find("player");
    if (found == slot.end() || !object_or_null(*found, path)) return;
    static constexpr NumberRule RULES[] = {
        {"deaths", Kind::WHOLE, 0, L::MAX_COUNT},
        {"upgrade_points", Kind::WHOLE, 0, L::MAX_COUNT},
        {"level", Kind::WHOLE, 1, L::MAX_LEVEL},
        {"coins", Kind::WHOLE, 0, L::MAX_COUNT},
    };
    numbers(*found, path, RULES);
    owned_list(*found, "spells", path);
    owned_list(*found, "items", path);
    attributes(*found, path);
  }

 private:
  std::string problem_;
};

// Slot keys are slot numbers as the game writes them: "0", "12", never "012" or "-1".
bool is_slot_key(const std::string& key) {
  // from_chars reads the digits and the other tests reject what it lets through: "1a" stops before
  // the end, "-1" is below 0, "100" is over MAX_SLOT, and "012" reads as 12 but prints back as
  // "12". An empty key fails with an error code.
  int index = -1;
  const char* end = key.data() + key.size();
  const auto [ptr, ec] = std::from_chars(key.data(), end, index);
  return ec == std::errc{} && ptr == end && index >= 0 && index <= L::MAX_SLOT &&
         std::to_string(index) == key;
}

}  // namespace

std::string find_save_problem(const Value& data) {
  if (!data.is_object() || data.empty()) return "not an object with a version";
  Checker check;
  const auto version = data.find("version");
  if (version == data.end()) return "version: missing";
  // INT_MAX as the upper limit means that an accepted version fits an int.
  if (std::string what = number_problem(*version, Kind::WHOLE, 1, INT_MAX); !what.empty())
    return "version: " + what;
  const auto slots = data.find("slots");
  // A save with a version and no slots is accepted.
  if (slots == data.end()) return {};
  if (!slots->is_object()) return "slots: not an object";
  for (const auto& [key, slot] : slots->items()) {
    const std::string path = "slots." + key;
    if (!is_slot_key(key)) return path + ": not a slot number from 0 to " + std::to_string(L::MAX_SLOT);
    if (!slot.is_object()) return path + ": not an object";
    check.game(slot, path + ".game");
    check.player(slot, path + ".player");
    // Asked after each slot, so a bad slot ends the walk and the problem returned belongs to the
    // slot just checked.
    if (!check.ok()) return check.problem();
  }
  return {};
}

}  // namespace game
