/*
 * Checks how Settings picks a language at first start, reports changes, and carries values through
 * its file, including files that are damaged, out of range or not files at all. Tests of loading
 * write raw text to Settings::file_path() and then construct a Settings, whose constructor does
 * the reading. Tests of changes use the shared settings() and listen on settings_changed. Where a
 * refusal is expected, an engine::ErrorCapture holds the logged errors so that they can be
 * counted.
 */
#include "src/core/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "engine/io/atomic_file.h"
#include "src/core/global.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

using SettingsTest = GameFixture;

// ASSERT_TRUE returns only from this helper: after a failed write the test is marked as failed,
// but the caller goes on.
void write_settings_file(const std::string& text) {
  ASSERT_TRUE(engine::write_text(Settings::file_path(), text));
}

TEST_F(SettingsTest, FirstStartChoosesTheLanguageFromTheLoadedLocales) {
  struct Case {
    std::vector<std::string> loaded;
    std::string system_locale;
    std::string language;
  };
  // With pt_BR loaded beside pt, "pt-br.UTF-8" gives pt_BR: letter case, the dash and the encoding
  // suffix do not matter, and the region wins over the bare language. With nothing loaded, even
  // "fr" gives "en".
  const Case cases[] = {
      {{"en", "pt"}, "pt_BR", "pt"},  // region not shipped: the language alone
      {{"en", "pt", "pt_BR"}, "pt-br.UTF-8", "pt_BR"},
      {{"en", "es"}, "de_DE", "en"},  // nothing fits
      {{}, "fr", "en"},
  };
  for (const Case& c : cases) {
    // The same translations() object serves each case, so the locales of the case before must go
    // first. One dummy key is enough to make a locale count as loaded.
    engine::translations().clear();
    for (const std::string& locale : c.loaded) engine::translations().add_message(locale, "KEY", "text");
    Settings settings(c.system_locale);
    EXPECT_EQ(settings.get_language(), c.language) << c.system_locale;
  }
  engine::translations().clear();
}

TEST_F(SettingsTest, FirstStartPicksEachShippedLanguage) {
  engine::translations().clear();
  // With no tables loaded the choice is en, so a failed load stops the test here.
  ASSERT_TRUE(engine::translations().load_folder(std::string(GAME_SOURCE_DIR) + "/assets/i18n"));
  const std::pair<const char*, const char*> cases[] = {
      {"fr_FR.UTF-8", "fr"},    {"fr_CA", "fr"},       {"de_DE.UTF-8", "de"}, {"de_AT", "de"},
      {"pt_BR.UTF-8", "pt_BR"}, {"ru_RU.UTF-8", "ru"}, {"ja_JP.UTF-8", "ja"}, {"es_MX", "es"},
      {"en_GB", "en"},          {"pt_PT", "en"},  // the Brazilian texts are shipped for Brazil only
      {"it_IT", "en"},
  };
  for (const auto& [system_locale, language] : cases) {
    EXPECT_EQ(Settings(system_locale).get_language(), language) << system_locale;
  }
  engine::translations().clear();
}

TEST_F(SettingsTest, AStoredLanguageIsKeptAndTheChoiceIsNotWrittenUntilSaved) {
  EXPECT_FALSE(engine::file_exists(Settings::file_path()));
  write_settings_file("[general]\nlanguage = \"es\"\n");
  // The system locale is passed all the same; the stored es must win over it.
  Settings settings("pt_BR");
  EXPECT_EQ(settings.get_language(), "es");
}

TEST_F(SettingsTest, SetSettingEmitsOnlyOnARealChange) {
  Settings& s = settings();
  std::vector<std::string> heard;
  s.settings_changed.connect(
      [&](const std::string& c, const std::string& k) { heard.push_back(c + "/" + k); });
  s.set_setting("audio", "music_volume", 0);    // already 0
  s.set_setting("audio", "music_volume", 0.0);  // the same number
  s.set_setting("audio", "music_volume", -10);
  s.set_setting("audio", "music_volume", -10.0);
  s.set_controller_device("");  // empty is nothing, as before
  s.set_controller_device("03000000");
  // Of the six calls two are heard. 0 and 0.0 equal the default, -10 is a change, -10.0 equals the
  // -10 just set, the empty device equals the unset one, and the last is a change. Numbers are
  // compared by value, whether they are whole or floating.
  EXPECT_EQ(heard, (std::vector<std::string>{"audio/music_volume", "controller/device"}));
}

// Both are kept at hand for the hits: every way a value arrives must reach them.
TEST_F(SettingsTest, HitTimeSettingsFollowEveryWayAValueArrives) {
  Settings& s = settings();
  std::vector<std::pair<bool, bool>> heard;
  // The getters are read inside the handler, so each pair shows that the new value is in place
  // before listeners run.
  s.settings_changed.connect([&](const std::string&, const std::string&) {
    heard.emplace_back(s.get_floating_text(), s.get_reduce_flashing());
  });
  s.set_setting("general", "floating_text", false);
  s.set_setting("general", "reduce_flashing", true);
  EXPECT_FALSE(s.get_floating_text());
  EXPECT_EQ(s.flash_strength(), Settings::REDUCED_FLASH);
  s.set_setting("general", "floating_text", "");  // emptied: the default again
  s.set_reduce_flashing(false);
  EXPECT_TRUE(s.get_floating_text());
  EXPECT_EQ(s.flash_strength(), 1.0f);
  // One pair for each change: text off, flashing reduced, text back to its default true, flashing
  // back to full.
  EXPECT_EQ(heard,
            (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}, {true, true}, {true, false}}));

  engine::ConfigFile file;
  file.set_value("general", "floating_text", false);
  file.set_value("general", "reduce_flashing", true);
  // The third way in, after set_setting and the named setter: a whole ConfigFile taken over at
  // once.
  s.take_from(file);
  EXPECT_FALSE(s.get_floating_text());
  EXPECT_TRUE(s.get_reduce_flashing());
}

TEST_F(SettingsTest, UnknownSettingsAndWrongTypesAreRefused) {
  engine::ErrorCapture errors;
  Settings& s = settings();
  s.set_setting("general", "colour", true);
  s.set_setting("general", "fullscreen", "yes");
  EXPECT_TRUE(s.get_setting("general", "colour").is_null());
  EXPECT_TRUE(s.get_fullscreen());
  // One error for the unknown key and one for the text given to a boolean; reading the unknown key
  // gives null and adds no third.
  EXPECT_EQ(errors.errors().size(), 2u);
}

TEST_F(SettingsTest, SavedSettingsLoadBackWithTheSameValues) {
  Settings& s = settings();
  s.set_language("pt_BR");
  s.set_particle_effect(false);
  s.set_floating_text(false);
  s.set_fullscreen(false);
  s.set_auto_open_upgrade_popup(false);
  s.set_music_volume(-12.5);
  s.set_sfx_volume(-40);
  s.set_controller_device("030000005e0400008e02000014010000");
  EXPECT_EQ(s.get_window_rect().width, 0);  // none remembered yet
  // A negative x is a real position, as on a screen to the left of the main one, and must survive
  // the file.
  s.set_window_rect({-1200, 40, 405, 720});
  ASSERT_TRUE(s.save_settings());

  // A second object sees only what reached the file. Its system locale differs from the saved
  // language, so pt_BR cannot come out by chance.
  Settings loaded("en");
  EXPECT_EQ(loaded.get_language(), "pt_BR");
  EXPECT_FALSE(loaded.get_particle_effect());
  EXPECT_FALSE(loaded.get_floating_text());
  EXPECT_FALSE(loaded.get_fullscreen());
  EXPECT_FALSE(loaded.get_auto_open_upgrade_popup());
  // -12.5 has an exact binary form, so it can be compared for equality after the trip through
  // text.
  EXPECT_EQ(loaded.get_music_volume(), -12.5);
  EXPECT_TRUE(loaded.has_sfx_muted());
  EXPECT_EQ(loaded.get_controller_device(), "030000005e0400008e02000014010000");
  EXPECT_EQ(loaded.get_window_rect(), (engine::WindowRect{-1200, 40, 405, 720}));
}

// The known key beside the extra ones must still be read and written back: extra keys do not spoil
// the rest of the file.
TEST_F(SettingsTest, ExtraKeysAreIgnoredOnLoadAndDroppedOnSave) {
  write_settings_file("[general]\nfullscreen = false\nshow_fps = true\n[extra]\nx = 1\n");
  Settings s("en");
  EXPECT_FALSE(s.get_fullscreen());
  ASSERT_TRUE(s.save_settings());
  const std::string text = *engine::read_file(Settings::file_path());
  EXPECT_EQ(text.find("show_fps"), std::string::npos);
  EXPECT_EQ(text.find("[extra]"), std::string::npos);
  EXPECT_NE(text.find("fullscreen = false"), std::string::npos);
  // Empty values are left out of the file.
  EXPECT_EQ(text.find("device"), std::string::npos);
}

TEST_F(SettingsTest, DamagedFilesKeepTheDefaultsOfWhatTheyCannotGive) {
  struct Case {
    const char* what;
    std::string text;
    bool fullscreen;
    double music_volume;
  };
  // What stands before the damage counts: the number cut off at -2 is read as -2.0, and a text
  // without its closing quote leaves the fullscreen = false above it in force. The garbage is
  // given with its length because it starts with a zero byte, where a plain C string would end.
  const Case cases[] = {
      {"binary garbage", std::string("\x00\xff\xfe[\x01=\x02\n", 9), true, 0.0},
      {"wrong types", "[general]\nfullscreen = \"no\"\n[audio]\nmusic_volume = \"loud\"\n", true, 0.0},
      {"truncated line", "[general]\nfullscreen = false\n[audio]\nmusic_volume = -2", false, -2.0},
      {"cut in a text", "[general]\nfullscreen = false\nlanguage = \"pt", false, 0.0},
      {"another format", "{\"general\": {\"fullscreen\": false}}", true, 0.0},
      {"empty", "", true, 0.0},
  };
  for (const Case& c : cases) {
    engine::ErrorCapture errors;
    write_settings_file(c.text);
    Settings s("en");
    EXPECT_EQ(s.get_fullscreen(), c.fullscreen) << c.what;
    EXPECT_EQ(s.get_music_volume(), c.music_volume) << c.what;
    EXPECT_FALSE(s.get_language().empty()) << c.what;
  }
}

TEST_F(SettingsTest, VolumesAreClampedToTheScreensRangeAndNonFiniteOnesKeepTheDefault) {
  struct Case {
    const char* stored;
    double volume;
  };
  // Finite values past either end are clamped, while nan and both infinities give the default 0.0.
  const Case cases[] = {
      {"1e308", Settings::VOLUME_MAX},
      {"-1000", Settings::VOLUME_MIN},
      {"-12", -12.0},
      {"nan", 0.0},
      {"-inf", 0.0},
      {"inf", 0.0},
  };
  for (const Case& c : cases) {
    engine::ErrorCapture errors;
    write_settings_file(std::string("[audio]\nmusic_volume = ") + c.stored + "\nsfx_volume = " + c.stored +
                        "\n");
    Settings s("en");
    EXPECT_EQ(s.get_music_volume(), c.volume) << c.stored;
    EXPECT_EQ(s.get_sfx_volume(), c.volume) << c.stored;
    // Only -12 is in range, so it alone loads without an error; each other row must log one.
    EXPECT_EQ(errors.errors().empty(), c.volume == -12.0) << c.stored;
    // The setters follow the same rule: infinity leaves the loaded volume as it was, while the
    // finite 1e308 is clamped.
    s.set_music_volume(std::numeric_limits<double>::infinity());
    s.set_sfx_volume(1e308);
    EXPECT_EQ(s.get_music_volume(), c.volume) << c.stored;
    EXPECT_EQ(s.get_sfx_volume(), Settings::VOLUME_MAX) << c.stored;
  }
}

TEST_F(SettingsTest, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
  engine::ErrorCapture errors;
  ASSERT_EQ(::mkfifo(Settings::file_path().c_str(), 0600), 0);
  Settings s("en");  // would wait for a writer for ever if the file were opened
  // The constructor has already tried to load; the explicit call shows the refusal in its return
  // value.
  EXPECT_FALSE(s.load_settings());
  EXPECT_TRUE(s.get_fullscreen());
  EXPECT_FALSE(errors.errors().empty());
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileLeavesTheDefaults) {
  engine::ErrorCapture errors;
  // The last part of the path becomes a folder too, so neither a read nor a save can succeed on
  // it.
  std::filesystem::create_directories(Settings::file_path());
  Settings s("en");
  EXPECT_FALSE(s.load_settings());
  EXPECT_TRUE(s.get_fullscreen());
  EXPECT_FALSE(s.save_settings());
}

}  // namespace
}  // namespace game::test
