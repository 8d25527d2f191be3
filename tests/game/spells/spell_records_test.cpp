// The five projectile spells as the game ships them: records that level cleanly, texts
// in every language, and a caster for each.

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "src/core/database.h"
#include "src/core/entities.h"
#include "src/player/base_caster.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

using engine::Value;

// Drives the level test and the caster test, so an id added here needs a record, texts in each
// loaded locale and a registered scene.
const char* const kSpells[] = {"light_ball", "fire_ball", "ice_ball", "cold_bolt", "spiral_ball"};

// Holds the text check that the level test applies to labels, descriptions and modifier texts
// alike.
class SpellRecordsTest : public GameFixture {
 protected:
  // Every locale has the key, and its placeholders name fields of `fields`.
  void expect_text(const std::string& key, const Value& fields = Value::object()) {
    // Matches a name of lowercase letters and underscores in braces: {modifier_duration} yields
    // modifier_duration. A name with a digit or a capital does not match and goes unchecked.
    // Static, so that the pattern is compiled once.
    static const std::regex placeholder(R"(\{([a-z_]+)\})");
    engine::TranslationServer& texts = engine::translations();
    // The loop switches the locale of the shared translation server, so the current one is kept
    // here and put back at the end.
    const std::string locale = texts.get_locale();
    for (const std::string& each : texts.loaded_locales()) {
      texts.set_locale(each);
      EXPECT_TRUE(texts.has_translation(key)) << key << " in " << each;
      const std::string text = texts.tr(key);
      // The iterator points into the text, which must therefore be a named local that outlives the
      // loop. The default-made end marks that no match is left.
      for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
        EXPECT_TRUE(fields.contains((*it)[1].str())) << key << " in " << each << " names " << (*it)[0];
      }
    }
    texts.set_locale(locale);
  }
};

TEST_F(SpellRecordsTest, EachSpellLevelsCleanlyAndSaysWhatItDoes) {
  // With fewer than two locales the loops in expect_text would prove little or nothing and still
  // pass.
  ASSERT_GE(engine::translations().loaded_locales().size(), 2u);
  for (const char* id : kSpells) {
    SCOPED_TRACE(id);
    std::shared_ptr<SpellData> spell = entities().create_spell_data(id);
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->text("type"), "AUTOCAST");
    EXPECT_EQ(spell->number("cost"), 10) << "a level is worth one level-up's points";
    EXPECT_TRUE(spell->has("icon") && spell->has("sort_order") && spell->has("cooldown"));
    const size_t levels = spell->upgrades().size();
    EXPECT_TRUE(levels >= 3 && levels <= 4) << "four or five levels in all";
    // No fields are passed for the label and the description, so a placeholder in either one
    // fails.
    expect_text(spell->text("label"));
    expect_text(spell->text("description"));
    // The first level counts too: 3 upgrades mean levels 1 to 4. After the last one has_upgrade
    // must be false.
    for (int level = 1; level <= int(levels) + 1; ++level) {
      spell->upgrade(level);
      EXPECT_EQ(spell->level(), level);
      // Read again after each upgrade, so the texts are checked against the modifiers of that very
      // level.
      for (const Value& modifier : spell->get("modifiers"))
        expect_text(modifier.value("description", ""), modifier);
      EXPECT_FALSE(spell->format_info(data_formatter()).empty());
    }
    EXPECT_FALSE(spell->has_upgrade());
  }
}

TEST_F(SpellRecordsTest, TheFreezingSpellsCarryATimedDebuff) {
  for (const char* id : {"ice_ball", "cold_bolt"}) {
    std::shared_ptr<SpellData> spell = entities().create_spell_data(id);
    const Value& modifiers = spell->get("modifiers");
    // Must stop the test here, since the lines below read the first entry without looking whether
    // there is one.
    ASSERT_TRUE(modifiers.is_array() && !modifiers.empty()) << id;
    EXPECT_EQ(modifiers[0]["id"], "debuff_frozen") << id;
    EXPECT_EQ(modifiers[0]["type"], "debuff") << id;
    EXPECT_GT(modifiers[0]["modifier_duration"].get<double>(), 0) << id;
  }
  // The levels that change the balls through their fields.
  const std::pair<const char*, const char*> interns[] = {{"light_ball", "bounces"},
                                                         {"fire_ball", "scale_factor"}};
  for (auto [id, field] : interns) {
    std::shared_ptr<SpellData> spell = entities().create_spell_data(id);
    bool found = false;
    for (const Value& entry : spell->upgrades()) {
      // An upgrade without modifiers gives an empty array and adds nothing. One intern modifier
      // with the field, at whatever level, is enough.
      for (const Value& modifier : entry.value("modifiers", Value::array())) {
        found |= modifier.value("type", "") == "intern" && modifier.contains(field);
      }
    }
    EXPECT_TRUE(found) << id << " gains " << field;
  }
}

TEST_F(SpellRecordsTest, EachSpellHasItsCaster) {
  for (const char* id : kSpells) {
    // Made before the caster, so that errors logged during its creation are caught; a new one for
    // each spell keeps their errors apart.
    engine::ErrorCapture errors;
    std::unique_ptr<engine::Node> made = entities().create_caster(id);
    // Only borrows the node: made owns it until the end of the round.
    auto* caster = dynamic_cast<BaseCaster*>(made.get());
    ASSERT_NE(caster, nullptr) << id;
    EXPECT_EQ(caster->id, id);
    EXPECT_EQ(caster->get_name(), id);
    ASSERT_TRUE(caster->get_data());
    EXPECT_EQ(caster->get_data()->level(), 1);
    EXPECT_TRUE(engine::has_scene(caster->get_data()->text("scene"))) << id;
    EXPECT_TRUE(errors.errors().empty()) << id;
  }
}

}  // namespace
}  // namespace game::test
