#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/value_json.h"

namespace game {

// The game-wide knowledge of how record fields reach the player: which fields are
// shown, which formatter each needs, how a shown value is signed and coloured with
// markup, and the attribute help texts of the upgrade screen.
class DataFormatter {
 public:
  using Handler = std::function<std::string(const engine::Value&)>;

  // What the formatter reads of the current player; unset parts mean "no player".
  struct PlayerSource {
    // Every field of the player's Stats by name.
    std::function<engine::Value()> stats;
    // The stack count of the player's active copy of a consumable (full id), if any.
    std::function<std::optional<int>(std::string_view consumable_id)> active_stack;
  };

  DataFormatter();

  // The shown fields, in display order.
  static std::span<const std::string_view> keys();
  static bool is_shown(std::string_view key);

  // Points `key` at the formatter named `handler_name` ("percent", "damage_type",
  // "short_seconds"); an unknown name is reported when the field is formatted.
  void set_key_handler(std::string key, std::string handler_name);

  // The text of source[key]: through its formatter when it has one, else printed as
  // text. Nothing, with "invalid formatter: " logged, when the formatter is unknown.
  std::optional<std::string> format(std::string_view key, const engine::Value& source) const;

  // A copy of `source` whose shown fields are "[color=green]" / "[color=red]" texts,
  // signed with "+" when add_sign (except keys in options.ignore_sign), ready to fill
  // a translated description.
  engine::Value it_data(const engine::Value& source, bool add_sign = false,
                        const engine::Value& options = nullptr) const;

  // Attribute name -> its help lines ("+5 Max health\n+0.5 Armor") from the player's Stats.
  engine::Value get_attrs_help() const;

  void set_player_source(PlayerSource source);
  // The player's Stats fields, or an empty object when there is no player.
  engine::Value player_stats() const;
  std::optional<int> player_active_stack(std::string_view consumable_id) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, std::string, std::less<>> key_handlers_;
  PlayerSource player_;
};

}  // namespace game
