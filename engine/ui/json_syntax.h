#pragma once
// Colours for JSON in a TextEdit, line by line: keys, strings, numbers, the words
// true, false and null, and punctuation.

#include <string_view>
#include <vector>

#include "engine/ui/text_edit.h"

namespace engine::ui {

struct JsonColors {
  Color key = Color::rgba8(0xd8, 0xb4, 0x6a);
  Color string = Color::rgba8(0x8f, 0xbf, 0x6a);
  Color number = Color::rgba8(0x7f, 0xb8, 0xd8);
  Color keyword = Color::rgba8(0xc8, 0x8a, 0xd8);
  Color punctuation = Color::rgba8(0x8a, 0x84, 0x90);
};

void highlight_json_line(std::string_view line, std::vector<TextEdit::ColorSpan>& spans,
                         const JsonColors& colors = {});

// A highlighter to set as `TextEdit::syntax_highlighter`.
TextEdit::SyntaxHighlighter json_highlighter(JsonColors colors = {});

}  // namespace engine::ui
