/*
 * Walks UTF-8 text one decoded code point at a time, and turns byte positions into columns or
 * pixel offsets by adding up those steps. Nothing is cached, so a lookup by column or x scans from
 * the start of the text given. Both pixel lookups add up the same advances, so a clicked position
 * and the caret's x agree.
 */
#include "engine/ui/text_cursor.h"

#include <cmath>

#include "engine/text/utf8.h"

namespace engine::ui::text_cursor {

namespace {

// Bytes after the first of a multi-byte code point have 10 as their top two bits.
bool continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool word_char(char32_t c) {
  return c == '_' || c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char32_t code_at(std::string_view text, size_t pos) {
  return utf8::decode(text, pos);
}

}  // namespace

size_t next_char(std::string_view text, size_t pos) {
  if (pos >= text.size()) return text.size();
  utf8::decode(text, pos);
  return pos;
}

// In the three bytes of "aé", stepping back from 3 lands on 2, a continuation byte, and then on 1,
// where the é starts.
size_t prev_char(std::string_view text, size_t pos) {
  if (pos == 0) return 0;
  pos = std::min(pos, text.size()) - 1;
  // At most three continuation bytes; malformed runs step back one byte at a time.
  for (int i = 0; i < 3 && pos > 0 && continuation(text[pos]); ++i) --pos;
  return pos;
}

size_t next_word(std::string_view text, size_t pos) {
  while (pos < text.size() && !word_char(code_at(text, pos))) pos = next_char(text, pos);
  while (pos < text.size() && word_char(code_at(text, pos))) pos = next_char(text, pos);
  return pos;
}

// Tests the character before the caret, so from 8 in "foo  bar" it stops at 5, the start of the
// word.
size_t prev_word(std::string_view text, size_t pos) {
  while (pos > 0 && !word_char(code_at(text, prev_char(text, pos)))) pos = prev_char(text, pos);
  while (pos > 0 && word_char(code_at(text, prev_char(text, pos)))) pos = prev_char(text, pos);
  return pos;
}

size_t column_of(std::string_view text, size_t pos) {
  size_t column = 0;
  for (size_t p = 0; p < pos && p < text.size(); p = next_char(text, p)) ++column;
  return column;
}

size_t pos_of_column(std::string_view text, size_t column) {
  size_t p = 0;
  for (size_t c = 0; c < column && p < text.size(); ++c) p = next_char(text, p);
  return p;
}

float advance(const FontStack& fonts, char32_t code) {
  if (fonts.empty()) return 0.0f;
  if (code == '\t') return 4.0f * fonts.find(' ').glyph->advance;
  return fonts.find(code).glyph->advance;
}

float x_of(const FontStack& fonts, std::string_view line, size_t pos) {
  float x = 0.0f;
  for (size_t p = 0; p < pos && p < line.size();) x += advance(fonts, utf8::decode(line, p));
  return x;
}

size_t pos_at_x(const FontStack& fonts, std::string_view line, float x) {
  float pen = 0.0f;
  size_t p = 0;
  while (p < line.size()) {
    size_t next = p;
    const float a = advance(fonts, utf8::decode(line, next));
    // The caret goes after a glyph once x reaches its middle: with advances of 8, x = 11 is past 4
    // but short of 12, which gives the start of the second glyph.
    if (x < pen + a / 2.0f) return p;
    pen += a;
    p = next;
  }
  return line.size();
}

}  // namespace engine::ui::text_cursor
