/*
 * Colours JSON in one left-to-right pass per line, appending ordered, non-overlapping spans and
 * carrying no state from one line to the next.
 */
#include "engine/ui/json_syntax.h"

namespace engine::ui {

void highlight_json_line(std::string_view line, std::vector<TextEdit::ColorSpan>& spans,
                         const JsonColors& colors) {
  size_t i = 0;
  const auto is_number = [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
  };
  while (i < line.size()) {
    const char c = line[i];
    if (c == '"') {
      size_t end = i + 1;
      while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
      // An unclosed string or a trailing backslash leaves `end` at or past the line's end, so the
      // clamp keeps the span inside it.
      end = std::min(end + 1, line.size());
      // A string followed by a colon is a key.
      size_t after = end;
      while (after < line.size() && (line[after] == ' ' || line[after] == '\t')) ++after;
      // In `"a" : 1` the span is 0 to 3 and `after` stops at the colon at 4, so it gets the key
      // colour.
      const bool key = after < line.size() && line[after] == ':';
      spans.push_back({i, end, key ? colors.key : colors.string});
      i = end;
    } else if ((c >= '0' && c <= '9') || c == '-') {
      size_t end = i + 1;
      while (end < line.size() && is_number(line[end])) ++end;
      spans.push_back({i, end, colors.number});
      i = end;
    } else if (c >= 'a' && c <= 'z') {
      size_t end = i + 1;
      while (end < line.size() && line[end] >= 'a' && line[end] <= 'z') ++end;
      const std::string_view word = line.substr(i, end - i);
      if (word == "true" || word == "false" || word == "null") spans.push_back({i, end, colors.keyword});
      // Skips the whole run even when it got no span, so the tail of `xtrue` is not matched as a
      // keyword.
      i = end;
    } else {
      if (c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',') {
        spans.push_back({i, i + 1, colors.punctuation});
      }
      ++i;
    }
  }
}

TextEdit::SyntaxHighlighter json_highlighter(JsonColors colors) {
  // Captured by value, so the returned function doesn't depend on the parameter's lifetime.
  return [colors](std::string_view line, std::vector<TextEdit::ColorSpan>& spans) {
    highlight_json_line(line, spans, colors);
  };
}

}  // namespace engine::ui
