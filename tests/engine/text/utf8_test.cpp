/*
 * Checks decoding of UTF-8 into code points and encoding back; malformed bytes turn into U+FFFD
 * instead of ending the decode.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesValidAndReplacesMalformedSequences) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
  };
  // A valid beginning that is cut short gives a single U+FFFD, and the byte after it is decoded
  // afresh, so the bracket survives. Bytes that cannot belong to a character give one each: 80 may
  // not follow E0, so E0 80 AF gives three. Some literals are split because a hex escape would
  // swallow a following a or b.
  const Case cases[] = {
      {"ascii", "Ab1", U"Ab1"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"é€😀"},
      {"stray continuation bytes",
       "a\x80\xBF"
       "b",
       U"a\uFFFD\uFFFDb"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"invalid lead bytes", "\xF5\xFF", U"\uFFFD\uFFFD"},
      {"sequence cut short by text",
       "\xE2\x82"
       "a",
       U"\uFFFDa"},
      {"sequence cut short by the end", "a\xF0\x9F\x98", U"a\uFFFD"},
      {"bracket inside a broken sequence", "\xC3[", U"\uFFFD["},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::to_u32(c.bytes), c.expected) << c.name;
}

TEST(Utf8, EncodesAndRoundTrips) {
  const std::u32string text = U"x\u00e9\u0416\u3042\U0001F600";
  EXPECT_EQ(utf8::to_u32(utf8::from_u32(text)), text);
  EXPECT_EQ(utf8::from_u32(U"\u00e9\u20ac"), "\xC3\xA9\xE2\x82\xAC");
  std::string out;
  // A surrogate and a value above 0x10FFFF have no valid encoding, so each is written as U+FFFD,
  // the bytes EF BF BD.
  utf8::append(out, 0xD800);
  utf8::append(out, 0x110000);
  EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
