// The four strike and area spells as the game ships them: records that level cleanly,
// texts in every language, and a caster for each.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "src/core/entities.h"
#include "src/core/services.h"
#include "src/player/base_caster.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class StrikeRecordsTest : public GameFixture {};

TEST_F(StrikeRecordsTest, EachSpellLevelsCleanlyHasItsTextsAndItsCaster) {
  struct Case {
    const char* id;
    bool names_its_scene;  // false: the caster knows its node's scene itself
  };
  // The flag is compared both ways below: a record that lacks its scene fails, and so does one
  // that names a scene where the caster brings its own.
  const Case cases[] = {
      {"arc_lightning", false}, {"lightning_bolt", true}, {"crystal_rain", true}, {"proximity_mines", false}};
  engine::TranslationServer& texts = engine::translations();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Lives through creation and all the level-ups of one spell, so an error logged in either
    // fails that spell.
    engine::ErrorCapture errors;
    std::unique_ptr<engine::Node> made = entities().create_caster(c.id);
    auto* caster = dynamic_cast<BaseCaster*>(made.get());
    ASSERT_NE(caster, nullptr);
    EXPECT_EQ(caster->get_name(), c.id);
    std::shared_ptr<SpellData> spell = caster->get_data();
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->text("type"), "AUTOCAST");
    EXPECT_EQ(spell->number("cost"), 10);
    EXPECT_EQ(spell->has("scene"), c.names_its_scene);
    if (c.names_its_scene) {
      EXPECT_TRUE(engine::has_scene(spell->text("scene")));
    }
    // The icon's path is relative to the source folder, so the check does not depend on where the
    // test is started.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_SOURCE_DIR) / spell->text("icon")));
    for (const std::string& locale : texts.loaded_locales()) {
      texts.set_locale(locale);
      EXPECT_TRUE(texts.has_translation(spell->text("label"))) << locale;
      EXPECT_TRUE(texts.has_translation(spell->text("description"))) << locale;
    }
    // The loop leaves the last locale set, so English is chosen again before the infos are
    // formatted and before the next spell.
    texts.set_locale("en");
    // Four upgrades and the first level make 5. The loop starts at 2, the first level that has to
    // be gained, and after 5 no upgrade may be left.
    const int levels = int(spell->upgrades().size()) + 1;
    EXPECT_EQ(levels, 5);
    for (int level = 2; level <= levels; ++level) {
      spell->upgrade(level);
      EXPECT_FALSE(spell->format_info(data_formatter()).empty());
    }
    EXPECT_FALSE(spell->has_upgrade());
    EXPECT_TRUE(errors.errors().empty());
  }
}

}  // namespace
}  // namespace game::test
