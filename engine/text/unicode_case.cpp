#include "engine/text/unicode_case.h"

#include "engine/text/utf8.h"

namespace engine {
namespace {

// Blocks where capitals and small letters alternate, the capital first at an even or
// odd code point.
struct AlternatingRange {
  char32_t first;
  char32_t last;
  bool capital_even;
};

constexpr AlternatingRange kAlternating[] = {
    {0x0100, 0x0137, true},   // Latin Extended-A: Āā .. Ķķ
    {0x0139, 0x0148, false},  // Ĺĺ .. Ňň
    {0x014A, 0x0177, true},   // Ŋŋ .. Ŷŷ
    {0x0179, 0x017E, false},  // Źź .. Žž
    {0x01CD, 0x01DC, false},  // Ǎǎ .. Ǜǜ
    {0x01DE, 0x01EF, true},   // Ǟǟ .. Ǯǯ
    {0x01F8, 0x021F, true},   // Ǹǹ .. Ȟȟ (Romanian Șș Țț)
    {0x0222, 0x0233, true},   // Ȣȣ .. Ȳȳ
    {0x03D8, 0x03EF, true},   // archaic Greek and Coptic letters
    {0x0460, 0x0481, true},   // historic Cyrillic
    {0x048A, 0x04BF, true},   // Cyrillic extended: Ҋҋ .. Ҿҿ
    {0x04C1, 0x04CE, false},  // Ӂӂ .. Ӎӎ
    {0x04D0, 0x052F, true},   // Ӑӑ .. Ԯԯ
    {0x1E00, 0x1E95, true},   // Latin Extended Additional
    {0x1EA0, 0x1EFF, true},   // Vietnamese: Ạạ .. Ỿỿ
};

// Small letters whose capitals lie elsewhere; looked up first, as some (ı) sit
// inside an alternating block.
struct Single {
  char32_t small;
  char32_t capital;
};

constexpr Single kSingles[] = {
    {0x00FF, 0x0178},  // ÿ Ÿ
    {0x0131, 0x0049},  // dotless ı I
    {0x017F, 0x0053},  // long s
    {0x0180, 0x0243}, {0x0183, 0x0182}, {0x0185, 0x0184}, {0x0188, 0x0187}, {0x018C, 0x018B},
    {0x0192, 0x0191}, {0x0199, 0x0198}, {0x01A1, 0x01A0}, {0x01A3, 0x01A2}, {0x01A5, 0x01A4},
    {0x01A8, 0x01A7}, {0x01AD, 0x01AC}, {0x01B0, 0x01AF}, {0x01B4, 0x01B3}, {0x01B6, 0x01B5},
    {0x01B9, 0x01B8}, {0x01BD, 0x01BC}, {0x01C6, 0x01C4}, {0x01C5, 0x01C4}, {0x01C9, 0x01C7},
    {0x01C8, 0x01C7}, {0x01CC, 0x01CA}, {0x01CB, 0x01CA}, {0x01F3, 0x01F1}, {0x01F2, 0x01F1},
    {0x01F5, 0x01F4}, {0x023C, 0x023B}, {0x0242, 0x0241}, {0x03AC, 0x0386},  // ά Ά
    {0x03AD, 0x0388}, {0x03AE, 0x0389}, {0x03AF, 0x038A},                    // έ ή ί
    {0x03C2, 0x03A3},                                                        // final sigma
    {0x03CC, 0x038C}, {0x03CD, 0x038E}, {0x03CE, 0x038F},                    // ό ύ ώ
    {0x1E9B, 0x1E60},
};

}  // namespace

char32_t to_upper(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 0x20 : c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) ||        // Latin-1 à..þ without ÷
      (c >= 0x03B1 && c <= 0x03CB && c != 0x03C2) ||  // Greek α..ϋ
      (c >= 0x0430 && c <= 0x044F) ||                 // Cyrillic а..я
      (c >= 0xFF41 && c <= 0xFF5A)) {                 // fullwidth ａ..ｚ
    return c - 0x20;
  }
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;  // ѐ..џ
  if (c == 0x04CF) return 0x04C0;
  for (const Single& s : kSingles) {
    if (s.small == c) return s.capital;
  }
  for (const AlternatingRange& r : kAlternating) {
    if (c < r.first || c > r.last) continue;
    const bool even = c % 2 == 0;
    return even == r.capital_even ? c : c - 1;
  }
  return c;
}

std::string to_upper(std::string_view utf8_text) {
  std::string out;
  out.reserve(utf8_text.size());
  for (size_t pos = 0; pos < utf8_text.size();) utf8::append(out, to_upper(utf8::decode(utf8_text, pos)));
  return out;
}

}  // namespace engine
