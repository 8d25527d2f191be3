// The translation tables the game ships: every key in every language, the English
// placeholders and markup kept, and every character drawable with the baked fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/i18n/translation.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

class ShippedTranslations : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts.load_folder(fs::path(GAME_SOURCE_DIR) / "assets/i18n"));
    texts.set_fallback_locale("");  // a missing text must not hide behind English
    for (const std::string& locale : texts.loaded_locales()) {
      for (std::string& key : texts.keys(locale)) all_keys.insert(std::move(key));
    }
  }

  std::string text(const std::string& locale, const std::string& key) {
    texts.set_locale(locale);
    return texts.has_translation(key) ? texts.tr(key) : std::string();
  }

  engine::TranslationServer texts;
  std::set<std::string> all_keys;
};

TEST_F(ShippedTranslations, EveryKeyHasATextInEveryLanguage) {
  const std::vector<std::string> locales = texts.loaded_locales();
  for (const char* wanted : {"de", "en", "es", "fr", "ja", "pt_BR", "ru"}) {
    EXPECT_NE(std::find(locales.begin(), locales.end(), wanted), locales.end()) << wanted;
  }
  for (const std::string& locale : locales) {
    for (const std::string& key : all_keys)
      EXPECT_FALSE(text(locale, key).empty()) << key << " in " << locale;
  }
}

// Placeholders, colour markup and the " * " where a button picture goes.
std::vector<std::string> fixed_parts(const std::string& text) {
  static const std::regex part(R"(\{[a-z_0-9]+\}|\[/?color[^\]]*\]| \* )");
  std::vector<std::string> parts;
  for (std::sregex_iterator it(text.begin(), text.end(), part), end; it != end; ++it)
    parts.push_back(it->str());
  std::sort(parts.begin(), parts.end());
  return parts;
}

TEST_F(ShippedTranslations, TextsKeepTheEnglishPlaceholdersAndMarkup) {
  for (const std::string& key : all_keys) {
    const std::vector<std::string> english = fixed_parts(text("en", key));
    for (const std::string& locale : texts.loaded_locales()) {
      const std::string translated = text(locale, key);
      if (!translated.empty()) {
        EXPECT_EQ(fixed_parts(translated), english) << key << " in " << locale;
      }
    }
  }
}

// Every language but English is drawn in Unifont alone, and English falls back to it.
TEST_F(ShippedTranslations, TheWideFontHasEveryCharacterOfEveryText) {
  const auto font = engine::Font::load(std::string(GAME_SOURCE_DIR) + "/assets/fonts/unifont_16.json");
  ASSERT_TRUE(font);
  std::set<char32_t> missing;
  for (const std::string& locale : texts.loaded_locales()) {
    for (const std::string& key : all_keys) {
      for (char32_t c : engine::utf8::to_u32(text(locale, key))) {
        if (c != U'\n' && !font->has_glyph(c)) missing.insert(c);
      }
    }
  }
  std::string list;
  for (char32_t c : missing) engine::utf8::append(list, c);
  EXPECT_TRUE(missing.empty()) << "not baked (run tools/font_baker/bake_all.sh): " << list;
}

}  // namespace
}  // namespace game::test
