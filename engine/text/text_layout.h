#pragma once
// Lays text out in a font stack: colour markup, explicit line breaks, word wrap at a
// maximum width, alignment and upper-casing. The result is a list of glyph quads the
// renderer draws from the fonts' atlases, and the size the text takes, which labels
// use to size themselves.

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/text/font_stack.h"

namespace engine {

enum class TextAlign { LEFT, CENTER, RIGHT };

struct TextLayoutOptions {
  // > 0: words wrap onto new lines to stay within this width; a word wider than a
  // whole line (or a run of CJK text) breaks between characters.
  float max_width = 0.0f;
  // Lines align within max_width when it is set, else within the widest line.
  TextAlign align = TextAlign::LEFT;
  bool uppercase = false;
  // False: brackets are plain text.
  bool markup = true;
  // The colour outside colour tags.
  Color color;
  // Extra pixels between lines.
  float line_spacing = 0.0f;
};

struct GlyphQuad {
  int font = 0;  // index into the font stack: whose atlas `source` lies in
  Rect2 source;  // atlas pixels
  Rect2 dest;    // screen pixels, relative to the text's top-left corner
  Color color;
};

struct TextLine {
  size_t first_quad = 0;
  size_t end_quad = 0;
  float width = 0.0f;  // without trailing spaces
};

struct TextLayout {
  std::vector<GlyphQuad> quads;  // blank glyphs (spaces) have none
  std::vector<TextLine> lines;   // at least one, also for an empty text
  // Width of the widest line; height of all lines (line height of the stack's first
  // font each, plus the spacing between them).
  Vec2 size;
};

// Lays `text` (UTF-8) out into `out`, reusing its storage: laying a text out again
// allocates nothing once the vectors have grown.
void layout_text(const FontStack& fonts, std::string_view text, const TextLayoutOptions& options,
                 TextLayout& out);
TextLayout layout_text(const FontStack& fonts, std::string_view text, const TextLayoutOptions& options = {});

// The size the text takes with markup read (tags take no room): on one line unless
// max_width > 0.
Vec2 measure_text(const FontStack& fonts, std::string_view text, float max_width = 0.0f);
Vec2 measure_text(const FontStack& fonts, std::string_view text, const TextLayoutOptions& options);

}  // namespace engine
