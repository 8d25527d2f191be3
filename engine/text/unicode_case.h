#pragma once
// Upper-casing for labels and buttons that show their text in capitals. Covers the
// scripts the game's fonts carry: Latin (ASCII, Latin-1, Extended-A and -B pairs,
// Extended Additional), Greek and Cyrillic, plus fullwidth Latin. One code point maps
// to one: "ß" stays "ß", so a text keeps its length in code points.

#include <string>
#include <string_view>

namespace engine {

char32_t to_upper(char32_t code);
std::string to_upper(std::string_view utf8_text);

}  // namespace engine
