/*
 * Builds the texts that describe a spell. The current and next-level texts share info_lines, which
 * walks the given fields, drops those DataFormatter does not show, and writes a translated label
 * with a green value for the rest. Damage and modifiers have their own line forms.
 */
#include "src/classes/spell_data.h"

#include <cctype>

#include "engine/i18n/translation.h"
#include "src/classes/data_formatter.h"
#include "src/classes/formatter.h"

namespace game {
namespace {

// Decides which ordinary fields get no line in info_lines: a cost of 0 or a flag that is false is
// left out.
bool is_blank(const engine::Value& v) {
  if (v.is_null()) return true;
  if (v.is_boolean()) return !v.get<bool>();
  if (v.is_number()) return v.get<double>() == 0.0;
  return v.empty();  // texts, lists and objects
}

std::string upper(std::string_view key) {
  std::string out(key);
  // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast.
  for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string green(const std::string& text) {
  return "[color=green]" + text + "[/color]";
}

}  // namespace

SpellData::SpellData(engine::Value data) : DataRecord(std::move(data), WriteRule::ANY_KEY) {}

std::shared_ptr<DataRecord> SpellData::duplicate() const {
  return std::make_shared<SpellData>(data_);
}

std::string SpellData::format_description(const DataFormatter&) const {
  return engine::tr(text("description"));
}

std::string SpellData::format_info(const DataFormatter& formatter) const {
  return info_lines(formatter, data_);
}

std::string SpellData::format_upgrade_info(const DataFormatter& formatter) const {
  const engine::Value& entry = next_upgrade();
  return entry.is_object() ? info_lines(formatter, entry) : std::string();
}

std::string SpellData::info_lines(const DataFormatter& formatter, const engine::Value& fields) const {
  std::string out;
  for (const auto& [key, value] : fields.items()) {
    if (!DataFormatter::is_shown(key)) continue;
    if (key == "damage_factor") {
      // The damage type is read from the whole record, not from `fields`, because an upgrade entry
      // may change the factor without repeating the type. This line is written even when the
      // factor is 0, as is_blank is not asked.
      out += engine::tr("DAMAGE") + ": " + green(formatter.format(key, fields).value_or("")) + " " +
             Formatter::format_damage_type(get("damage_type")) + "\n";
    } else if (key == "modifiers") {
      if (!value.is_array()) continue;
      for (const engine::Value& modifier : value) {
        std::string description = modifier.is_object() ? modifier.value("description", "") : "";
        // Each modifier fills its own description with its own values, so a list of three gives
        // three lines.
        out += Formatter::fill(description, formatter.it_data(modifier)) + "\n";
      }
    } else if (!is_blank(value)) {
      // The label's translation key is the field name in capitals: "mana_cost" looks up
      // "MANA_COST".
      out += engine::tr(upper(key)) + ": " + green(formatter.format(key, fields).value_or("")) + "\n";
    }
  }
  return out;
}

}  // namespace game
