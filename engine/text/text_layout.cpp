#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/markup.h"
#include "engine/text/unicode_case.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool is_space(char32_t c) {
  return c == U' ' || c == 0x3000;  // the no-break space U+00A0 is not a break
}

// CJK text has no spaces: a line may break after any of its characters.
bool breaks_after(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Places glyphs on the current line, x relative to the line start and y relative to
// the line top; finish() moves the lines into place. A wrap moves the glyphs after
// the last break opportunity to a new line.
class LineBuilder {
 public:
  LineBuilder(const FontStack& fonts, const TextLayoutOptions& options, TextLayout& out)
      : fonts_(fonts), options_(options), out_(out) {}

  void add(char32_t c, const Color& color) {
    if (c == U'\n') {
      end_line();
      return;
    }
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return;
    if (options_.uppercase) c = to_upper(c);
    const FontStack::Found found = fonts_.find(c);
    const Glyph& g = *found.glyph;
    const bool space = is_space(c);
    if (options_.max_width > 0.0f && !space && content_end_ > 0.0f && pen_ + g.advance > options_.max_width) {
      if (has_break_ && break_width_ > 0.0f) {
        wrap_at_break();
      } else {
        end_line();
      }
    }
    if (g.size.x > 0.0f && g.size.y > 0.0f) {
      const float baseline = fonts_.ascent() - fonts_.font(found.font).ascent();
      out_.quads.push_back({found.font, g.source, Rect2(Vec2(pen_, baseline) + g.offset, g.size), color});
    }
    pen_ += g.advance;
    if (space) {
      mark_break(content_end_);
    } else {
      content_end_ = pen_;
      if (breaks_after(c)) mark_break(pen_);
    }
  }

  void finish() {
    end_line();
    float widest = 0.0f;
    for (const TextLine& line : out_.lines) widest = std::max(widest, line.width);
    const float box = options_.max_width > 0.0f ? options_.max_width : widest;
    const float share = options_.align == TextAlign::LEFT     ? 0.0f
                        : options_.align == TextAlign::CENTER ? 0.5f
                                                              : 1.0f;
    const float step = fonts_.line_height() + options_.line_spacing;
    for (size_t i = 0; i < out_.lines.size(); ++i) {
      const TextLine& line = out_.lines[i];
      const Vec2 shift(std::max(0.0f, std::floor((box - line.width) * share)), step * float(i));
      for (size_t q = line.first_quad; q < line.end_quad; ++q) out_.quads[q].dest.position += shift;
    }
    const float lines = float(out_.lines.size());
    out_.size = Vec2(widest, lines * fonts_.line_height() + (lines - 1.0f) * options_.line_spacing);
  }

 private:
  void mark_break(float width_before) {
    has_break_ = true;
    break_quad_ = out_.quads.size();
    break_pen_ = pen_;
    break_width_ = width_before;
  }

  void end_line() {
    out_.lines.push_back({line_start_, out_.quads.size(), content_end_});
    line_start_ = out_.quads.size();
    pen_ = content_end_ = 0.0f;
    has_break_ = false;
  }

  void wrap_at_break() {
    out_.lines.push_back({line_start_, break_quad_, break_width_});
    // Only non-space glyphs follow the last break, so the moved part ends in ink.
    for (size_t q = break_quad_; q < out_.quads.size(); ++q) out_.quads[q].dest.position.x -= break_pen_;
    line_start_ = break_quad_;
    pen_ -= break_pen_;
    content_end_ = pen_;
    has_break_ = false;
  }

  const FontStack& fonts_;
  const TextLayoutOptions& options_;
  TextLayout& out_;
  size_t line_start_ = 0;
  float pen_ = 0.0f;
  float content_end_ = 0.0f;  // pen position after the line's last non-space glyph
  bool has_break_ = false;
  size_t break_quad_ = 0;
  float break_pen_ = 0.0f;
  float break_width_ = 0.0f;  // the line's width when it breaks there
};

void add_piece(LineBuilder& builder, std::string_view piece, const Color& color) {
  for (size_t pos = 0; pos < piece.size();) builder.add(utf8::decode(piece, pos), color);
}

}  // namespace

void layout_text(const FontStack& fonts, std::string_view text, const TextLayoutOptions& options,
                 TextLayout& out) {
  out.quads.clear();
  out.lines.clear();
  out.size = Vec2();
  if (fonts.empty()) return;
  LineBuilder builder(fonts, options, out);
  if (options.markup) {
    MarkupReader reader(text, options.color);
    std::string_view piece;
    Color color;
    while (reader.next(piece, color)) add_piece(builder, piece, color);
  } else {
    add_piece(builder, text, options.color);
  }
  builder.finish();
}

TextLayout layout_text(const FontStack& fonts, std::string_view text, const TextLayoutOptions& options) {
  TextLayout out;
  layout_text(fonts, text, options, out);
  return out;
}

Vec2 measure_text(const FontStack& fonts, std::string_view text, float max_width) {
  TextLayoutOptions options;
  options.max_width = max_width;
  return measure_text(fonts, text, options);
}

Vec2 measure_text(const FontStack& fonts, std::string_view text, const TextLayoutOptions& options) {
  // Measuring happens whenever a label changes; the scratch layout keeps it from allocating.
  thread_local TextLayout scratch;
  layout_text(fonts, text, options, scratch);
  return scratch.size;
}

}  // namespace engine
