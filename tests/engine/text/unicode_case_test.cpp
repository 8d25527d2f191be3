/*
 * Checks upper-casing of UTF-8 text by comparing whole strings: accented Latin, Greek, Cyrillic
 * and full-width letters change, while digits, punctuation, kana and kanji pass through.
 */
#include "engine/text/unicode_case.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UnicodeCase, UpperCasesTheScriptsOfTheFonts) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // ß and µ stay as they are, dotless ı becomes a plain I, and final ς becomes Σ just as σ does.
  const Case cases[] = {
      {"level up! 3x", "LEVEL UP! 3X"},
      {"àéîõüýþ ÿ ÷ ß µ", "ÀÉÎÕÜÝÞ Ÿ ÷ ß µ"},
      {"salud máxima, ¿año?", "SALUD MÁXIMA, ¿AÑO?"},
      {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
      {"ďťň ĺľŕ ő ű ı ŀ", "ĎŤŇ ĹĽŔ Ő Ű I Ŀ"},
      {"șțăâî", "ȘȚĂÂÎ"},
      {"tiếng việt đẹp", "TIẾNG VIỆT ĐẸP"},
      {"αβγ ωσς άέήίόύώ ϊϋ", "ΑΒΓ ΩΣΣ ΆΈΉΊΌΎΏ ΪΫ"},
      {"привет ёжик, їжак ґ ў", "ПРИВЕТ ЁЖИК, ЇЖАК Ґ Ў"},
      {"ｆｕｌｌ", "ＦＵＬＬ"},
      {"ÀÉ ŁĄ ΣΩ ЖЯ unchanged capitals", "ÀÉ ŁĄ ΣΩ ЖЯ UNCHANGED CAPITALS"},
      {"ひらがな 漢字 []{}", "ひらがな 漢字 []{}"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_upper(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
