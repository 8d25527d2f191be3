#pragma once
// Caret steps through UTF-8 text, in bytes, always landing on the start of a code
// point: by character and by word (letters, digits, '_' and every non-ASCII
// character count as word characters). And pixel positions of carets in a line of
// glyphs from a font stack (tabs four spaces wide), the same advances the text is
// drawn with.

#include <string_view>

#include "engine/text/font_stack.h"

namespace engine::ui::text_cursor {

size_t next_char(std::string_view text, size_t pos);
size_t prev_char(std::string_view text, size_t pos);
// Past the rest of the word under the caret (skipping the blanks before it).
size_t next_word(std::string_view text, size_t pos);
size_t prev_word(std::string_view text, size_t pos);
// The code points before `pos`; and back.
size_t column_of(std::string_view text, size_t pos);
size_t pos_of_column(std::string_view text, size_t column);

// How far a pen moves for the code point.
float advance(const FontStack& fonts, char32_t code);
// The x of the caret at byte `pos` of a line.
float x_of(const FontStack& fonts, std::string_view line, size_t pos);
// The byte position whose caret is nearest to `x`.
size_t pos_at_x(const FontStack& fonts, std::string_view line, float x);

}  // namespace engine::ui::text_cursor
