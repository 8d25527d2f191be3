#include "src/core/ui_fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/i18n/translation.h"
#include "engine/render/texture_store.h"
#include "engine/text/utf8.h"

namespace game::test {
namespace {

// Every character of every shipped text, drawn in its language's fonts, stays inside
// the line: a glyph of a fallback font sits on the first font's baseline, and a tall
// one (a kanji in a small Latin line) would run into the line above.
TEST(UiFonts, EveryLanguageKeepsItsGlyphsWithinTheLine) {
  engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
  engine::TranslationServer texts;
  ASSERT_TRUE(texts.load_folder(std::filesystem::path(GAME_SOURCE_DIR) / "assets/i18n"));
  for (const std::string& language : texts.loaded_locales()) {
    std::set<char32_t> used;
    for (const std::string& key : texts.keys(language)) {
      texts.set_locale(language);
      for (char32_t c : engine::utf8::to_u32(texts.tr(key))) used.insert(c);
    }
    for (UiFontSize size : {UiFontSize::SMALL, UiFontSize::NORMAL, UiFontSize::TITLE}) {
      const auto stack = ui_font(size, language);
      ASSERT_TRUE(stack);
      std::string outside;
      for (char32_t c : used) {
        const auto [index, glyph] = stack->find(c);
        if (!glyph || glyph->size.y == 0.0f) continue;
        const float top = stack->ascent() - stack->font(index).ascent() + glyph->offset.y;
        if (top < 0.0f || top + glyph->size.y > stack->line_height()) engine::utf8::append(outside, c);
      }
      EXPECT_EQ(outside, "") << language << ", size " << int(size);
    }
  }
}

}  // namespace
}  // namespace game::test
