#pragma once
// UTF-8 to code points and back. Text from translation files, saves and players is
// not trusted: every malformed sequence reads as U+FFFD and decoding always moves on.

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts at `pos` (which must be < text.size()); moves `pos` past
// it. A malformed sequence (stray continuation byte, overlong form, surrogate, beyond
// U+10FFFF, cut short) gives one U+FFFD for its longest valid-looking prefix, as
// browsers do.
char32_t decode(std::string_view text, size_t& pos);

// Appends the UTF-8 form of `code`; surrogates and values past U+10FFFF append U+FFFD.
void append(std::string& out, char32_t code);

std::u32string to_u32(std::string_view text);
std::string from_u32(std::u32string_view codes);

}  // namespace engine::utf8
