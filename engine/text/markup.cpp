/*
 * Splits marked-up text into coloured stretches with a cursor and a small colour stack.
 * MarkupReader::next hands out the plain text up to the next '[', then lets consume_tag either
 * apply the tag there or reject it, in which case that bracket is shown as text. parse_markup and
 * strip_markup are loops over the same reader, so both agree on what counts as a tag.
 */
#include "engine/text/markup.h"

#include <cctype>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

// The usual web and X11 names; green is the bright one, so that values marked green
// read well on the game's dark panels.
constexpr NamedColor kNamedColors[] = {
    {"white", Color::rgba8(255, 255, 255)}, {"black", Color::rgba8(0, 0, 0)},
    {"red", Color::rgba8(255, 0, 0)},       {"green", Color::rgba8(0, 255, 0)},
    {"lime", Color::rgba8(0, 255, 0)},      {"blue", Color::rgba8(0, 0, 255)},
    {"yellow", Color::rgba8(255, 255, 0)},  {"gray", Color::rgba8(190, 190, 190)},
    {"grey", Color::rgba8(190, 190, 190)},  {"orange", Color::rgba8(255, 165, 0)},
    {"aqua", Color::rgba8(0, 255, 255)},    {"cyan", Color::rgba8(0, 255, 255)},
    {"purple", Color::rgba8(160, 32, 240)}, {"magenta", Color::rgba8(255, 0, 255)},
    {"fuchsia", Color::rgba8(255, 0, 255)}, {"pink", Color::rgba8(255, 192, 203)},
    {"brown", Color::rgba8(165, 42, 42)},   {"silver", Color::rgba8(192, 192, 192)},
    {"gold", Color::rgba8(255, 215, 0)},    {"teal", Color::rgba8(0, 128, 128)},
    {"navy", Color::rgba8(0, 0, 128)},      {"maroon", Color::rgba8(128, 0, 0)},
    {"transparent", Color(1, 1, 1, 0)},
};

// Folds just `a`, so `b` must already be lower case, as the names in kNamedColors are.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

std::optional<Color> tag_color(std::string_view value) {
  if (!value.empty() && value.front() == '#') return Color::parse(value);
  return named_color(value);
}

}  // namespace

std::optional<Color> named_color(std::string_view name) {
  for (const NamedColor& n : kNamedColors) {
    if (equal_ignoring_case(name, n.name)) return n.color;
  }
  return std::nullopt;
}

MarkupReader::MarkupReader(std::string_view text, Color base_color) : text_(text), base_(base_color) {}

// On false, pos_ and the colour stack are unchanged, which lets next() emit the bracket itself.
// `literal` is set for [lb] and [rb] alone; a colour tag leaves it empty.
bool MarkupReader::consume_tag(std::string_view& literal) {
  const size_t close = text_.find(']', pos_);
  if (close == std::string_view::npos) return false;
  // For "[lb]" at pos_ 4, close is 7 and the tag is the 2 characters from 5.
  const std::string_view tag = text_.substr(pos_ + 1, close - pos_ - 1);
  constexpr std::string_view kOpen = "color=";
  if (tag == "/color") {
    if (depth_ == 0) return false;
    --depth_;
  } else if (tag.starts_with(kOpen)) {
    const std::optional<Color> color = tag_color(tag.substr(kOpen.size()));
    // Checked before the push, since stack_ holds kMaxDepth colours and depth_ indexes the next
    // free one.
    if (!color || depth_ == kMaxDepth) return false;
    stack_[depth_++] = *color;
  } else if (tag == "lb") {
    literal = "[";
  } else if (tag == "rb") {
    literal = "]";
  } else {
    return false;
  }
  pos_ = close + 1;
  return true;
}

bool MarkupReader::next(std::string_view& text, Color& color) {
  while (pos_ < text_.size()) {
    if (text_[pos_] == '[') {
      std::string_view literal;
      if (!consume_tag(literal)) {
        // Takes just the bracket and scans on right after it, so "[[color=red]A" shows "[" and
        // then still reads the colour tag.
        literal = text_.substr(pos_++, 1);
      }
      if (literal.empty()) continue;
      text = literal;
      color = current();
      return true;
    }
    const size_t end = std::min(text_.find('[', pos_), text_.size());
    text = text_.substr(pos_, end - pos_);
    color = current();
    pos_ = end;
    return true;
  }
  return false;
}

std::vector<TextRun> parse_markup(std::string_view text, Color base_color) {
  std::vector<TextRun> runs;
  MarkupReader reader(text, base_color);
  std::string_view piece;
  Color color;
  while (reader.next(piece, color)) {
    // Adjacent pieces can share a colour, as "a[lb]b" comes in as three pieces; they join into one
    // run.
    if (runs.empty() || !(runs.back().color == color)) runs.push_back({std::string(), color});
    runs.back().text += piece;
  }
  return runs;
}

std::string strip_markup(std::string_view text) {
  std::string out;
  MarkupReader reader(text, Color{});
  std::string_view piece;
  Color color;
  while (reader.next(piece, color)) out += piece;
  return out;
}

}  // namespace engine
