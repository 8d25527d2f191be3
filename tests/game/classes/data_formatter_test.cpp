/*
 * Checks how record fields become coloured text with signs, units and names. DataFormatter turns
 * single fields into text, either as a converted record from it_data or one at a time from format;
 * the spell and item records use it to write their info, descriptions and upgrade texts. The
 * attribute help is built from the factors of a player source instead of a record. The expected
 * words come from the English messages that SetUp adds, so these must be in place before anything
 * is formatted.
 */
#include "src/classes/data_formatter.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "src/classes/item_data.h"
#include "src/classes/spell_data.h"

namespace game {
namespace {

using engine::Value;

// The translation table is global: the test keys are its own, the game's keys get
// their shipped English texts.
class DataFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::translations().set_locale("en");
    // The first row names std::pair so that the type of the list can be deduced; the bare braces
    // after it take that type.
    for (auto [key, text] : {std::pair{"SHORT_SECONDS", "s"},
                             {"DAMAGE", "Damage"},
                             {"MAGIC_DAMAGE", "Magic damage"},
                             {"COOLDOWN", "Cooldown"},
                             {"AREA", "Area"},
                             {"MAX_HEALTH", "Max health"},
                             {"ARMOR", "Armor"},
                             {"FLEE", "Flee"},
                             {"T_SLOW", "Slows by {move_speed} for {modifier_duration}"},
                             {"T_ITEM", "{max_health} max health, {armor} armor"}}) {
      engine::translations().add_message("en", key, text);
    }
  }
  DataFormatter formatter;
};

TEST_F(DataFormatterTest, ItDataSignsAndColoursShownFields) {
  struct Case {
    const char* source;
    bool add_sign;
    Value options;
    const char* key;
    Value expected;
  };
  // A minus and its red colour show whether or not signs are asked for; add_sign only decides the
  // plus. A fraction such as evasion 0.05 is shown as 5%, and ignore_sign drops the plus for the
  // keys it lists. Null stands for no options.
  const Case cases[] = {
      {R"({"cooldown": 1.5})", true, nullptr, "cooldown", "[color=green]+1.5s[/color]"},
      {R"({"max_health": "10%"})", true, nullptr, "max_health", "[color=green]+10%[/color]"},
      {R"({"armor": -5})", true, nullptr, "armor", "[color=red]-5[/color]"},
      {R"({"armor": -5})", false, nullptr, "armor", "[color=red]-5[/color]"},
      {R"({"armor": 5})", false, nullptr, "armor", "[color=green]5[/color]"},
      {R"({"evasion": 0.05})", true, nullptr, "evasion", "[color=green]+5%[/color]"},
      {R"({"modifier_duration": 10})", true, Value{{"ignore_sign", {"modifier_duration"}}},
       "modifier_duration", "[color=green]10s[/color]"},
      {R"({"flee": 10})", true, nullptr, "flee", 10},  // not a shown field: raw value kept
      {R"({"damage_type": "MAGIC"})", true, nullptr, "damage_type", "MAGIC"},
  };
  for (const Case& c : cases) {
    Value out = formatter.it_data(Value::parse(c.source), c.add_sign, c.options);
    EXPECT_EQ(out[c.key], c.expected) << c.source;
  }
}

TEST_F(DataFormatterTest, UnknownFormatterIsReportedAndGivesNoText) {
  formatter.set_key_handler("area", "no_such_formatter");
  // Has to exist before the call that fails, to catch the message it logs.
  engine::ErrorCapture errors;
  EXPECT_EQ(formatter.format("area", Value{{"area", 3}}), std::nullopt);
  EXPECT_TRUE(errors.contains("invalid formatter: no_such_formatter"));
  // A field whose formatter gives no text keeps its raw value, so the converted record still has
  // the key.
  Value out = formatter.it_data(Value{{"area", 3}}, true);
  EXPECT_EQ(out["area"], 3);  // left as it was
}

TEST_F(DataFormatterTest, SpellInfoListsShownFieldsInRecordOrder) {
  // The damage type and factor share one line: 1.5 becomes 150%, followed by the name of the type.
  // Bounces and speed get no line, and the modifier fills its own description from its own fields.
  SpellData spell(Value::parse(R"({
    "id": "spell_frost", "level": 1, "cooldown": 2, "bounces": 0, "damage_type": "MAGIC", "damage_factor": 1.5,
    "speed": 90, "area": 12,
    "modifiers": [{"id": "slow", "description": "T_SLOW", "move_speed": "-30%", "modifier_duration": 3}],
    "upgrades": [{"damage_factor": 2, "area": 16}]})"));
  EXPECT_EQ(spell.format_info(formatter),
            "Cooldown: [color=green]2s[/color]\n"
            "Damage: [color=green]150%[/color] Magic damage\n"
            "Area: [color=green]12[/color]\n"
            "Slows by [color=red]-30%[/color] for [color=green]3s[/color]\n");
  // Only what the upgrade changes is listed, so the cooldown and the modifier are absent. The
  // upgrade has no damage type, and the line takes it from the spell.
  EXPECT_EQ(spell.format_upgrade_info(formatter),
            "Damage: [color=green]200%[/color] Magic damage\n"
            "Area: [color=green]16[/color]\n");
  // This uses up the only upgrade, after which there is nothing to tell and the text is empty.
  spell.upgrade();
  EXPECT_EQ(spell.format_upgrade_info(formatter), "");
}

TEST_F(DataFormatterTest, ItemTextsFillTheDescription) {
  ItemData item(Value::parse(R"({"id": "item_helm", "description": "T_ITEM", "level": 1, "max_health": 15,
    "armor": 2, "cost": 10, "upgrades": [{"max_health": 25, "armor": 4, "cost": 20}]})"));
  EXPECT_EQ(item.format_description(formatter),
            "[color=green]+15[/color] max health, [color=green]+2[/color] armor");
  EXPECT_EQ(item.format_toast_used(formatter), item.format_description(formatter));
  // The upgrade fills the same description with its own values, 25 and 4. Its cost does not
  // appear, because the template has no place for it.
  EXPECT_EQ(item.format_upgrade_info(formatter),
            "[color=green]+25[/color] max health, [color=green]+4[/color] armor");
}

TEST_F(DataFormatterTest, AttributeHelpReadsThePlayersFactors) {
  formatter.set_player_source(
      {[] {
         // The end of a factor's name picks the attribute: the two "_per_str" entries make the two
         // lines of strength, and "_per_luck" the one of luck.
         return Value{{"max_health_per_str", 5}, {"armor_per_str", 0.5}, {"flee_per_luck", 2}};
       },
       {}});
  Value help = formatter.get_attrs_help();
  EXPECT_EQ(help["strength"], "+5 Max health\n+0.5 Armor");
  EXPECT_EQ(help["luck"], "+2 Flee");
  for (std::string_view attr : {"strength", "vitality", "intelligence", "agility", "dexterity", "luck"}) {
    // Attributes without a factor, such as vitality here, must still have an entry, so a caller
    // can look up any of the six.
    EXPECT_TRUE(help.contains(attr)) << attr;
  }
}

}  // namespace
}  // namespace game
