#pragma once
// Wave plans: the hand-made plan file and the generator that makes every later wave.
// A plan is {events: [{type, data: spawn entry}], min_spawn_size, max_spawn_size,
// max_enemies_alive}; a spawn entry is {id, size, [level], ...}. Plans are ordered JSON
// values, so the spawner can count their sizes down and merge extra keys into enemies.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value_json.h"

namespace game {

using WavePlans = std::vector<engine::Value>;

class WavesData {
 public:
  WavesData() = delete;

  static constexpr std::array<std::string_view, 5> enemies_types = {"jelly", "bat", "skeleton", "eye",
                                                                    "ghost"};
  // "book" is a mini-boss too, besides its own events.
  static constexpr std::array<std::string_view, 6> mini_bosses_types = {
      "book", "jelly_king", "bat_king", "skeleton_king", "eye_king", "ghost_king"};
  static constexpr std::array<std::string_view, 1> bosses_types = {"centipede_boss"};
  static constexpr int min_spawn_size = 5;
  static constexpr int max_spawn_size = 10;
  static constexpr int max_enemies_alive = 10;
  static constexpr int size_increase = 20;

  // src/systems/mob/waves.json below the game's content root.
  static std::filesystem::path plan_file();
  // Whether the game's own plan file may be rewritten: only when the data is read from
  // a source tree (a developer's checkout), never in an installed copy.
  static bool plan_file_writable();

  // The plans in file order (the first is wave 1, whatever its key); empty, silently,
  // when the file is missing, and logged when it is not a JSON object. A value that is
  // not a plan, a broken event or a number out of range is logged with the file and left
  // out; a plan left without events is logged and kept (it ends once the field is clear).
  static WavePlans load(const std::filesystem::path& path = plan_file());
  // The same on a plan file's value; `source` names it in the errors.
  static WavePlans from_json(const engine::Value& json, const std::string& source);
  // Replaces the file with {"1": plan, "2": plan, ...}, tab-indented; false when it
  // cannot be written (the file is then unchanged).
  static bool persist(const WavePlans& waves, const std::filesystem::path& path = plan_file());
  // Plans for the wave indices current_size to current_size + generate_size - 1.
  static WavePlans generate(int current_size = 0, int generate_size = 50);
  static engine::Value generate_wave(int wave_index);

 private:
  static engine::Value checked_plan(const engine::Value& plan, const std::string& key,
                                    const std::string& in_file);
  // Empty for a usable spawn event, else what is wrong with it.
  static std::string event_problem(const engine::Value& event);
};

}  // namespace game
