/*
 * Converts between UTF-8 bytes and code points. decode reads the length from the lead byte and
 * then checks continuation bytes one at a time, while append does the reverse; the two string
 * functions loop over them.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace engine::utf8 {

char32_t decode(std::string_view text, size_t& pos) {
  const auto lead = uint8_t(text[pos++]);
  if (lead < 0x80) return lead;
  int continuation = 0;
  char32_t code = 0;
  // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
  uint8_t low = 0x80, high = 0xBF;
  // 0xC0 and 0xC1 are left out, as they could start nothing but overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < continuation; ++i) {
    if (pos >= text.size()) return kReplacement;
    const auto byte = uint8_t(text[pos]);
    // The offending byte isn't consumed, so E2 82 41 gives U+FFFD and then 'A'.
    if (byte < low || byte > high) return kReplacement;
    low = 0x80;
    high = 0xBF;
    // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    code = code << 6 | (byte & 0x3F);
    ++pos;
  }
  return code;
}

void append(std::string& out, char32_t code) {
  // Done before the length is chosen, so the replacement is written as its own three bytes.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | code >> 6);
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | code >> 12);
    out += char(0x80 | (code >> 6 & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | code >> 18);
    out += char(0x80 | (code >> 12 & 0x3F));
    out += char(0x80 | (code >> 6 & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

std::u32string to_u32(std::string_view text) {
  std::u32string codes;
  for (size_t pos = 0; pos < text.size();) codes += decode(text, pos);
  return codes;
}

std::string from_u32(std::u32string_view codes) {
  std::string out;
  for (char32_t c : codes) append(out, c);
  return out;
}

}  // namespace engine::utf8
