// The ultimate and guard spells as the game ships them: records that level cleanly,
// texts in every language, and a caster each.

#include <gtest/gtest.h>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "src/core/entities.h"
#include "src/player/base_caster.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

// Builds each listed spell by id, checks its fields, looks up its label and description in each
// loaded locale, then raises it to its last level and makes its caster. One table row drives the
// whole pass, and the locale it switches is put back before the levelling starts.
class UltimateRecordsTest : public GameFixture {};

TEST_F(UltimateRecordsTest, EachLevelsCleanlyAndHasItsTextsAndCaster) {
  struct Case {
    const char* id;
    const char* type;
    std::vector<const char*> fields;
  };
  const Case cases[] = {
      {"absolute_chaos", "ULTIMATE", {"cooldown", "attack_speed", "duration"}},
      {"dash", "ULTIMATE", {"cooldown", "move_speed", "duration"}},
      {"shield", "AUTOCAST", {"cooldown", "cast_time", "scene", "area", "damage_knockback", "damage_block"}},
  };
  engine::TranslationServer& texts = engine::translations();
  // With a single locale loaded the loop below would pass without comparing languages.
  ASSERT_GE(texts.loaded_locales().size(), 2u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::shared_ptr<SpellData> spell = entities().create_spell_data(c.id);
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->text("type"), c.type);
    EXPECT_EQ(spell->number("cost"), 10);
    EXPECT_TRUE(spell->has("icon") && spell->has("sort_order"));
    for (const char* field : c.fields) EXPECT_TRUE(spell->has(field)) << field;
    // The loop leaves the server on the last locale it visited, so the current one is copied
    // first. The checks inside use EXPECT, which lets a failing key still reach the restore.
    const std::string current = texts.get_locale();
    for (const std::string& locale : texts.loaded_locales()) {
      texts.set_locale(locale);
      for (const std::string& key : {spell->text("label"), spell->text("description")})
        EXPECT_TRUE(texts.has_translation(key)) << key << " in " << locale;
    }
    texts.set_locale(current);
    // A record starts at level 1, so n upgrades give n + 1 levels: three upgrades are applied as
    // levels 2, 3 and 4.
    const int levels = int(spell->upgrades().size()) + 1;
    for (int level = 2; level <= levels; ++level) {
      spell->upgrade(level);
      EXPECT_EQ(spell->level(), level);
      EXPECT_FALSE(spell->format_info(data_formatter()).empty());
    }
    EXPECT_FALSE(spell->has_upgrade());
    std::unique_ptr<engine::Node> caster = entities().create_caster(c.id);
    EXPECT_TRUE(dynamic_cast<BaseCaster*>(caster.get()));
  }
}

}  // namespace
}  // namespace game::test
