/*
 * Turns raw record fields into the coloured texts shown to the player. A field name leads to a
 * handler name and that to a function; fields without a handler are printed plainly. it_data runs
 * this over the shown fields of a whole record, and the result fills description templates. The
 * current player is reached only through the functions in PlayerSource, which are called on each
 * request, so nothing about the player is cached here.
 */
#include "src/classes/data_formatter.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "src/classes/formatter.h"

namespace game {
namespace {

// Order matters, as keys() hands it out for display. Change the size together with the list: too
// many names do not compile, but too few leave empty names at the end, and is_shown("") would then
// be true.
constexpr std::array<std::string_view, 24> kShownKeys = {"cooldown_reduction",
                                                         "proc_chance",
                                                         "damage_factor",
                                                         "scale_factor",
                                                         "evasion",
                                                         "cooldown",
                                                         "cast_time",
                                                         "damage_knockback",
                                                         "damage_block",
                                                         "max_projectiles",
                                                         "duration",
                                                         "area",
                                                         "bounces",
                                                         "modifiers",
                                                         "move_speed",
                                                         "attack_speed",
                                                         "magic_damage",
                                                         "armor",
                                                         "current_health",
                                                         "max_health",
                                                         "health_regen",
                                                         "spell_area",
                                                         "pick_area",
                                                         "modifier_duration"};

// The views point at string literals and own nothing. A fourth line for an attribute needs a
// larger array.
struct AttrHelp {
  std::string_view attr;
  std::array<std::string_view, 3> lines;  // unused slots are empty
};

// Each line: a value template, one space, a translation key.
constexpr std::array<AttrHelp, 6> kAttrHelp = {{
    {"strength", {"+{max_health_per_str} MAX_HEALTH", "+{armor_per_str} ARMOR"}},
    {"vitality",
     {"+{max_health_per_vit}% MAX_HEALTH", "+{health_regen_per_vit} HEALTH_REGEN",
      "+{healing_effectiveness_per_vit}% HEALING_EFFECTIVENESS"}},
    {"intelligence",
     {"+{magic_damage_per_int} MAGIC_DAMAGE", "+{magic_resistance_per_int} MAGIC_RESISTANCE"}},
    {"agility",
     {"+{attack_speed_per_agi} ATTACK_SPEED", "+{move_speed_per_agi} MOVE_SPEED", "+{armor_per_agi} ARMOR"}},
    {"dexterity",
     {"+{cooldown_reduction_per_dex} COOLDOWN_REDUCTION", "+{attack_range_per_dex} ATTACK_RANGE",
      "+{attack_speed_per_dex} ATTACK_SPEED"}},
    {"luck", {"+{flee_per_luck} FLEE"}},
}};

// Anything but an array holds nothing, so a missing ignore_sign option exempts no field. Elements
// that are not strings are passed over.
bool list_holds(const engine::Value& list, std::string_view key) {
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(), [&](const engine::Value& v) {
    return v.is_string() && v.get_ref<const std::string&>() == key;
  });
}

}  // namespace

// Two maps keep fields and functions apart: several fields share "percent", and set_key_handler
// can point a field elsewhere without a new function. A name used in the second map must exist in
// the first, or format reports it.
DataFormatter::DataFormatter()
    : handlers_{{"percent",
                 [](const engine::Value& v) { return Formatter::format_percent(engine::value_number(v)); }},
                {"damage_type", [](const engine::Value& v) { return Formatter::format_damage_type(v); }},
                {"short_seconds",
                 [](const engine::Value& v) {
                   return Formatter::format_short_seconds(engine::value_number(v));
                 }}},
      key_handlers_{{"cooldown_reduction", "percent"},
                    {"proc_chance", "percent"},
                    {"damage_factor", "percent"},
                    {"scale_factor", "percent"},
                    {"evasion", "percent"},
                    {"damage_type", "damage_type"},
                    {"cooldown", "short_seconds"},
                    {"cast_time", "short_seconds"},
                    {"duration", "short_seconds"},
                    {"modifier_duration", "short_seconds"}} {}

std::span<const std::string_view> DataFormatter::keys() {
  return kShownKeys;
}

bool DataFormatter::is_shown(std::string_view key) {
  return std::find(kShownKeys.begin(), kShownKeys.end(), key) != kShownKeys.end();
}

// Adds the field or replaces its handler. The name is not checked until format looks it up.
void DataFormatter::set_key_handler(std::string key, std::string handler_name) {
  key_handlers_[std::move(key)] = std::move(handler_name);
}

std::optional<std::string> DataFormatter::format(std::string_view key, const engine::Value& source) const {
  // Stands in for a missing key or a source that is no object. Such a field still goes through its
  // handler, so handlers must accept null. Being static, it stays valid for the pointer below.
  static const engine::Value null;
  const engine::Value* value = &null;
  if (source.is_object()) {
    auto it = source.find(key);
    if (it != source.end()) value = &*it;
  }
  auto named = key_handlers_.find(key);
  if (named == key_handlers_.end()) return Formatter::value_text(*value);
  auto handler = handlers_.find(named->second);
  if (handler == handlers_.end()) {
    engine::log_error("invalid formatter: " + named->second);
    return std::nullopt;
  }
  return handler->second(*value);
}

// Values are read from source and written to the copy, so no text is formatted twice. Fields
// outside the shown list keep their raw values and can still fill a template. A source that is no
// object comes back unchanged.
engine::Value DataFormatter::it_data(const engine::Value& source, bool add_sign,
                                     const engine::Value& options) const {
  engine::Value copy = source;
  if (!source.is_object()) return copy;
  const engine::Value ignore_sign =
      options.is_object() ? options.value("ignore_sign", engine::Value()) : engine::Value();
  for (std::string_view key : kShownKeys) {
    auto it = source.find(key);
    if (it == source.end()) continue;
    std::optional<std::string> text = format(key, source);
    // With an unknown handler the copy keeps the raw value, without colour or sign.
    if (!text) continue;
    std::string v = *text;
    // A text that brings its own sign keeps it, so "+5" does not become "++5" and "-2" does not
    // become "+-2".
    bool signed_already = !v.empty() && (v.front() == '+' || v.front() == '-');
    if (add_sign && !signed_already && !list_holds(ignore_sign, key)) v = "+" + v;
    // Only a leading minus makes it red, so zero is green. With add_sign, an armor text of "5"
    // ends as "[color=green]+5[/color]" and one of "-2" as "[color=red]-2[/color]".
    std::string colour = !v.empty() && v.front() == '-' ? "red" : "green";
    copy[std::string(key)] = "[color=" + colour + "]" + v + "[/color]";
  }
  return copy;
}

engine::Value DataFormatter::get_attrs_help() const {
  // Held in a local because items() refers to the object while the loop runs.
  engine::Value stats = player_stats();
  engine::Value texts = engine::Value::object();
  for (const auto& [name, value] : stats.items()) texts[name] = Formatter::value_text(value);
  engine::Value help = engine::Value::object();
  for (const AttrHelp& attr : kAttrHelp) {
    std::string text;
    for (std::string_view line : attr.lines) {
      if (line.empty()) continue;
      // Splits at the first space: "+{armor_per_str} ARMOR" gives the template "+{armor_per_str}"
      // and the translation key "ARMOR". The template part must have no space of its own, and each
      // line needs one, since without it both parts would be the whole line.
      size_t space = line.find(' ');
      // The break goes in front of each further line, so the text does not end with one.
      if (!text.empty()) text += "\n";
      text += engine::format_placeholders(line.substr(0, space), texts) + " " +
              engine::tr(line.substr(space + 1));
    }
    help[std::string(attr.attr)] = text;
  }
  return help;
}

// Replaces both functions together; passing an empty PlayerSource detaches the player.
void DataFormatter::set_player_source(PlayerSource source) {
  player_ = std::move(source);
}

// Falls back to an empty object both without a source and when the source returns something else,
// so callers can go through the fields without a check.
engine::Value DataFormatter::player_stats() const {
  engine::Value stats = player_.stats ? player_.stats() : engine::Value::object();
  return stats.is_object() ? stats : engine::Value::object();
}

std::optional<int> DataFormatter::player_active_stack(std::string_view consumable_id) const {
  return player_.active_stack ? player_.active_stack(consumable_id) : std::nullopt;
}

}  // namespace game
