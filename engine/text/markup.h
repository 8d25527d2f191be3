#pragma once
// Colour markup in shown texts: "[color=green]+10%[/color]". A colour is a name
// ("green", "red", "white", ...) or "#rrggbb" / "#aarrggbb" / "#rgb". Tags nest; an
// unclosed tag colours to the end; anything that is not a well-formed colour tag
// (unknown tags, a stray "[/color]", a bad colour) stays as literal text. "[lb]" and
// "[rb]" stand for literal "[" and "]".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A stretch of text in one colour.
struct TextRun {
  std::string text;  // UTF-8
  Color color;
  bool operator==(const TextRun&) const = default;
};

// Walks a marked-up text stretch by stretch without allocating; text layout reads
// through it every time a label changes.
class MarkupReader {
 public:
  // Deeper nesting than this leaves the extra tags as literal text.
  static constexpr int kMaxDepth = 16;

  MarkupReader(std::string_view text, Color base_color);

  // The next non-empty stretch of plain text (a view into the text or a literal
  // bracket) and its colour; false at the end.
  bool next(std::string_view& text, Color& color);

 private:
  // Applies the tag that starts at pos_ if it is one; false leaves it as text.
  bool consume_tag(std::string_view& literal);
  Color current() const { return depth_ == 0 ? base_ : stack_[depth_ - 1]; }

  std::string_view text_;
  size_t pos_ = 0;
  Color base_;
  std::array<Color, kMaxDepth> stack_{};
  int depth_ = 0;
};

// The runs of a text, neighbours of the same colour merged.
std::vector<TextRun> parse_markup(std::string_view text, Color base_color = Color{});
// The text as shown, without tags.
std::string strip_markup(std::string_view text);
// The colour of a markup name, any letter case ("green", "Grey").
std::optional<Color> named_color(std::string_view name);

}  // namespace engine
