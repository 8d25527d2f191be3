#pragma once
// The static tables of the behaviour framework: the groups, the behaviour ids with the
// handler kind each one makes, and the modifier ids that bring a behaviour with them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Behaviour;

class BehaviourConstants {
 public:
  static constexpr int GROUP_DEFAULT = 0;
  static constexpr int GROUP_BUFF = 1;  // no handler uses it
  static constexpr int GROUP_DEBUFF = 2;
  static constexpr int GROUP_MOVE = 3;
  static constexpr int GROUP_ATTACK = 4;

  static constexpr std::string_view handlers_path = "src/enemies/behaviours/handlers/";

  struct Handler {
    std::string_view id;
    std::string_view class_name;
    std::unique_ptr<Behaviour> (*make)();
  };
  // Every behaviour id; each handler's files carry its id as their name.
  static const std::array<Handler, 9>& handlers();

  // A new handler of the kind `id` names, or null with "Invalid behaviour id: " logged.
  static std::unique_ptr<Behaviour> create_handler(std::string_view id);

  static bool has_modifier_handler(std::string_view modifier_id);
  // The behaviour id that the modifier brings, or nothing.
  static std::optional<std::string> get_modifier_handler(std::string_view modifier_id);
};

}  // namespace game
