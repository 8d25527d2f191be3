/*
 * Checks the translation tables from loading to display: CSV and JSON files, locale codes, the
 * lookup of a key and the filling of placeholders. A lookup goes from the current locale through
 * its parents to the fallback locale, and ends with the key itself if no text is found. Loading
 * problems are logged and returned as false, and an ErrorCapture made beforehand lets the tests
 * read the messages. Most tests use a server of their own; the last one uses the shared instance
 * and has to put its locale back.
 */
#include "engine/i18n/translation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(TEST_FIXTURES_DIR) / "i18n";

TEST(Translation, LoadsFixtureFolder) {
  TranslationServer t;
  ErrorCapture errors;
  ASSERT_TRUE(t.load_folder(kFixtures));
  EXPECT_TRUE(errors.errors().empty());
  EXPECT_EQ(t.loaded_locales(), (std::vector<std::string>{"en", "es", "pt", "pt_BR"}));

  t.set_locale("en");
  EXPECT_EQ(t.tr("MENU_PLAY"), "Play");
  EXPECT_EQ(t.tr("GREETING"), "Hello, {name}!");
  EXPECT_EQ(t.tr("TWO_LINES"), "First line\nsecond line");
  EXPECT_EQ(t.tr("QUOTE"), "She said \"run\"");
  t.set_locale("es");
  EXPECT_EQ(t.tr("MAX_HEALTH"), "Salud máxima");
  EXPECT_EQ(t.tr("TWO_LINES"), "Primera\nsegunda");  // "\n" escape in a cell
  EXPECT_EQ(t.tr("QUOTE"), "She said \"run\"");      // empty cell: the fallback locale
  EXPECT_EQ(t.tr_format("GREETING", {{"name", "Ash"}}), "¡Hola, Ash!");
  // The next three lookups end at different steps: in the pt_BR table, in its parent pt, and in
  // the fallback en.
  t.set_locale("pt_BR");
  EXPECT_EQ(t.tr("MENU_PLAY"), "Jogar agora");                        // pt_BR table
  EXPECT_EQ(t.tr("MAX_HEALTH"), "Vida máxima");                       // pt table
  EXPECT_EQ(t.tr("STAT_BONUS"), "+{max_health_per_str} MAX_HEALTH");  // en (fallback)
  // No text is found under this name, so the key itself comes back.
  EXPECT_EQ(t.tr("_notes"), "_notes");

  // A table's own keys: an empty cell is no key, and parents are not included.
  EXPECT_EQ(t.keys("es"),
            (std::vector<std::string>{"GREETING", "MAX_HEALTH", "MENU_PLAY", "STAT_BONUS", "TWO_LINES"}));
  // The code is normalized first, so "pt-br" names the pt_BR table.
  EXPECT_EQ(t.keys("pt-br"), (std::vector<std::string>{"MENU_PLAY"}));
  EXPECT_TRUE(t.keys("de").empty());

  // One language's text whatever the current one, without the fallback.
  EXPECT_EQ(t.text_in("pt-br", "MENU_PLAY"), "Jogar agora");
  EXPECT_EQ(t.text_in("pt_BR", "MAX_HEALTH"), "Vida máxima");  // from "pt"
  EXPECT_EQ(t.text_in("es", "QUOTE"), "");
  EXPECT_EQ(t.get_locale(), "pt_BR");
}

struct LookupCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits and
  // underscores, as gtest requires.
  const char* name;
  const char* locale;
  const char* key;
  const char* expected;
};

class TranslationLookup : public ::testing::TestWithParam<LookupCase> {
 protected:
  // Runs afresh for each case. HELLO has a different text in each table, so the answer tells which
  // table gave it; ONLY_EN and PT_ONLY exist in one table each and can be reached from pt_BR only
  // through the fallback or the parent.
  void SetUp() override {
    t.add_message("en", "HELLO", "Hello");
    t.add_message("en", "ONLY_EN", "English only");
    t.add_message("pt", "HELLO", "Olá");
    t.add_message("pt_BR", "HELLO", "Oi");
    t.add_message("pt", "PT_ONLY", "Só pt");
    t.add_message("zh_Hans", "HELLO", "你好");
  }
  TranslationServer t;
};

TEST_P(TranslationLookup, FindsTextOrKey) {
  t.set_locale(GetParam().locale);
  EXPECT_EQ(t.tr(GetParam().key), GetParam().expected);
}

// A code loses its last part until a table is found: zh_Hans_CN reaches zh_Hans, and pt_PT reaches
// pt. A language without a table, such as de, goes on to the fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationLookup,
    ::testing::Values(LookupCase{"en", "en", "HELLO", "Hello"},
                      LookupCase{"en_US_to_en", "en_US", "HELLO", "Hello"},
                      LookupCase{"pt_BR", "pt_BR", "HELLO", "Oi"},
                      LookupCase{"pt_dash_br", "pt-br", "HELLO", "Oi"},
                      LookupCase{"pt_PT_to_pt", "pt_PT", "HELLO", "Olá"},
                      LookupCase{"pt_BR_to_pt", "pt_BR", "PT_ONLY", "Só pt"},
                      LookupCase{"pt_BR_to_fallback_en", "pt_BR", "ONLY_EN", "English only"},
                      LookupCase{"missing_key_shows_key", "pt", "MISSING_KEY", "MISSING_KEY"},
                      LookupCase{"unloaded_locale_to_fallback", "de", "HELLO", "Hello"},
                      LookupCase{"zh_Hans_CN_to_zh_Hans", "zh_Hans_CN", "HELLO", "你好"},
                      LookupCase{"empty_key", "en", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Translation, NoFallbackShowsTheKey) {
  TranslationServer t;
  t.add_message("en", "HELLO", "Hello");
  t.set_fallback_locale("");
  t.set_locale("de");
  EXPECT_EQ(t.tr("HELLO"), "HELLO");
  // tr() answers a miss with the key, so only this call tells a miss from a text that happens to
  // equal its key.
  EXPECT_FALSE(t.has_translation("HELLO"));
  t.set_locale("en");
  EXPECT_TRUE(t.has_translation("HELLO"));
}

TEST(Translation, LocaleCodes) {
  // The language becomes lower case, the region upper case and a script such as Hans capitalized,
  // joined by underscores. An encoding after "." or a modifier after "@" is cut off, and C and
  // POSIX count as English.
  EXPECT_EQ(normalize_locale("pt_BR"), "pt_BR");
  EXPECT_EQ(normalize_locale("pt-br"), "pt_BR");
  EXPECT_EQ(normalize_locale("en_US.UTF-8"), "en_US");
  EXPECT_EQ(normalize_locale("ca_ES@valencia"), "ca_ES");
  EXPECT_EQ(normalize_locale("zh-hans-cn"), "zh_Hans_CN");
  EXPECT_EQ(normalize_locale("es_419"), "es_419");
  EXPECT_EQ(normalize_locale("C"), "en");
  EXPECT_EQ(normalize_locale("POSIX"), "en");
  EXPECT_EQ(normalize_locale("C.UTF-8"), "en");
  TranslationServer t;
  t.set_locale("PT-br");
  EXPECT_EQ(t.get_locale(), "pt_BR");
  t.add_message("pt", "K", "v");
  // Parents are searched but not the fallback: pt_BR finds pt, while de finds no table.
  EXPECT_EQ(t.best_loaded_locale("pt_BR"), "pt");
  EXPECT_EQ(t.best_loaded_locale("de"), "");
}

TEST(Translation, SystemLocaleFromEnvironment) {
  // These come before the first check, since a value from the machine's own environment would
  // otherwise decide the result.
  test::ScopedEnv all("LC_ALL", nullptr);
  test::ScopedEnv messages("LC_MESSAGES", nullptr);
  test::ScopedEnv lang("LANG", nullptr);
  EXPECT_EQ(system_locale(), "en");
  {
    test::ScopedEnv l("LANG", "es_ES.UTF-8");
    EXPECT_EQ(system_locale(), "es_ES");
    // Each variable added in this block outranks the earlier ones: LC_MESSAGES beats LANG, and
    // LC_ALL beats both, so its "C" gives en although the others name es and pt.
    test::ScopedEnv m("LC_MESSAGES", "pt_BR.UTF-8");
    EXPECT_EQ(system_locale(), "pt_BR");
    test::ScopedEnv a("LC_ALL", "C");
    EXPECT_EQ(system_locale(), "en");
    EXPECT_EQ(TranslationServer::system_locale(), "en");
  }
  test::ScopedEnv l("LANG", "POSIX");
  EXPECT_EQ(system_locale(), "en");
}

struct PlaceholderCase {
  const char* name;
  const char* text;
  // An object for named placeholders, an array for numbered ones, or null for no values at all.
  Json values;
  const char* expected;
};

class Placeholders : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(Placeholders, Fill) {
  EXPECT_EQ(format_placeholders(GetParam().text, GetParam().values), GetParam().expected);
}

// Whole reals lose their fraction (5.0 gives "+5"), 0.1 + 0.2 is rounded to 0.3, and negative zero
// loses its sign. A placeholder without a value stays as written, as does {2} for an array of two.
// In "{a{a}" the inner pair is the one filled, and the first brace stays as text: "{a1".
INSTANTIATE_TEST_SUITE_P(
    Cases, Placeholders,
    ::testing::Values(
        PlaceholderCase{
            "integer", "+{max_health_per_str} MAX_HEALTH", {{"max_health_per_str", 5}}, "+5 MAX_HEALTH"},
        PlaceholderCase{"whole_real", "+{v}", {{"v", 5.0}}, "+5"},
        PlaceholderCase{"half", "+{v}", {{"v", 0.5}}, "+0.5"},
        PlaceholderCase{"rounded_sum", "{v}", {{"v", 0.1 + 0.2}}, "0.3"},
        PlaceholderCase{"negative_real", "{v}", {{"v", -2.25}}, "-2.25"},
        PlaceholderCase{"negative_zero", "{v}", {{"v", -0.0}}, "0"},
        PlaceholderCase{"large_whole_real", "{v}", {{"v", 1234567.0}}, "1234567"},
        PlaceholderCase{"negative_integer", "{v}", {{"v", -7}}, "-7"},
        PlaceholderCase{"boolean", "{v}", {{"v", true}}, "true"},
        PlaceholderCase{
            "two_names", "{name} casts {spell}", {{"name", "Ash"}, {"spell", "Frost"}}, "Ash casts Frost"},
        PlaceholderCase{"repeated", "{a}{a}", {{"a", "x"}}, "xx"},
        PlaceholderCase{"unknown_stays", "{unknown} stays", {{"a", 1}}, "{unknown} stays"},
        PlaceholderCase{"empty_and_unclosed", "{} and {", {{"a", 1}}, "{} and {"},
        PlaceholderCase{"nested_brace", "{a{a}", {{"a", 1}}, "{a1"},
        PlaceholderCase{"lone_close", "a}b", {{"a", 1}}, "a}b"},
        PlaceholderCase{"positional", "{0} and {1}, {2}", Json::array({"zero", 1}), "zero and 1, {2}"},
        PlaceholderCase{"array_value", "{v}", {{"v", Json::array({1, 2})}}, "[1,2]"},
        PlaceholderCase{"no_values", "no values {x}", Json(), "no values {x}"},
        PlaceholderCase{"empty_text", "", {{"a", 1}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Translation, CsvEdgeCasesAndErrors) {
  TranslationServer t;
  ErrorCapture errors;
  // In order: a byte order mark before the header, an empty cell, a blank line, a row without a
  // key, a key with spaces around it, a repeated key, a cell too many, and a last row that is
  // short and has no line end.
  ASSERT_TRUE(
      t.load_csv_text("\xEF\xBB\xBFkeys,en,es\r\n"
                      "A,a,\r\n"
                      "\r\n"
                      ",orphan,huerfano\r\n"
                      " B ,b,be\r\n"
                      "A,a again,\r\n"
                      "C,c,ce,extra\r\n"
                      "D,d",
                      "test.csv"));
  t.set_locale("es");
  // Both rows for A leave the es cell empty, so the text comes from en, where the later row
  // replaced "a". D has no es cell and falls back the same way.
  EXPECT_EQ(t.tr("A"), "a again");
  EXPECT_EQ(t.tr("B"), "be");
  EXPECT_EQ(t.tr("C"), "ce");
  EXPECT_EQ(t.tr("D"), "d");
  EXPECT_TRUE(errors.contains("Duplicate translation key: test.csv:6: A"));
  EXPECT_TRUE(errors.contains("Translation cell without a locale column: test.csv:7: C"));
  EXPECT_EQ(errors.errors().size(), 2u);

  TranslationServer u;
  EXPECT_FALSE(u.load_csv_text("keys,en\nA,\"never closed\n", "open.csv"));
  EXPECT_TRUE(errors.contains("Malformed translation file: open.csv:2: unclosed quote"));
  EXPECT_FALSE(u.load_csv_text("", "empty.csv"));
  EXPECT_TRUE(errors.contains("Empty translation file: empty.csv"));
  // A table zeroed on disk, or cut down to its keys, names no language.
  TranslationServer v;
  // The count is needed to build this text: taken from a char pointer, it would end at the first
  // zero byte.
  EXPECT_FALSE(v.load_csv_text(std::string(64, '\0'), "zeroed.csv"));
  EXPECT_TRUE(errors.contains("Translation file without a locale column: zeroed.csv"));
  // The _notes column is not taken for a language, so this file has keys but no locale.
  EXPECT_FALSE(v.load_csv_text("keys,_notes\nA,a note\n", "keys_only.csv"));
  EXPECT_TRUE(errors.contains("Translation file without a locale column: keys_only.csv"));
  EXPECT_TRUE(v.loaded_locales().empty());
}

TEST(Translation, BadFilesAreLogged) {
  test::TempDir dir;
  ASSERT_TRUE(write_text(dir / "bad.json", "{\"locale\": \"en\"}"));
  ASSERT_TRUE(write_text(dir / "worse.json", "{not json"));
  ASSERT_TRUE(write_text(dir / "mixed.json", "{\"locale\": \"en\", \"messages\": {\"A\": \"a\", \"B\": 3}}"));
  ASSERT_TRUE(write_text(dir / "notes.txt", "ignored"));
  TranslationServer t;
  ErrorCapture errors;
  // A bad file makes the result false but does not stop the rest. Each of the three JSON files
  // logs one error: no messages, broken syntax, and a number where a text belongs. The .txt file
  // is passed over without one.
  EXPECT_FALSE(t.load_folder(dir.path()));
  EXPECT_TRUE(errors.contains("Malformed translation file: "));
  EXPECT_TRUE(errors.contains("Invalid JSON: "));
  EXPECT_TRUE(errors.contains("Translation is not a text: "));
  EXPECT_EQ(t.tr("A"), "a");  // the good part of mixed.json loaded
  EXPECT_EQ(errors.errors().size(), 3u);
  EXPECT_FALSE(t.load_folder(dir / "missing"));
  // Passed over in a folder, the same file is an error when asked for by name.
  EXPECT_FALSE(t.load_file(dir / "notes.txt"));
  EXPECT_TRUE(errors.contains("Unknown translation file type: "));
}

TEST(Translation, GameWideInstance) {
  TranslationServer& t = translations();
  EXPECT_EQ(&t, &translations());
  t.add_message("en", "ENGINE_TEST_KEY", "engine test");
  // The instance is shared by the whole process, so the locale is saved here and put back at the
  // end. The added message stays, so its key must not be one that another test relies on.
  std::string locale = t.get_locale();
  t.set_locale("en");
  EXPECT_EQ(tr("ENGINE_TEST_KEY"), "engine test");
  t.set_locale(locale);
}

}  // namespace
}  // namespace engine
