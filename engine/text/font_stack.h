#pragma once
// The fonts a text is drawn with, in order of preference: a Latin pixel font first,
// a wide-coverage font (Unifont) for the characters it lacks. Lines take the first
// font's height; glyphs of the others sit on its baseline.

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/text/font.h"

namespace engine {

class FontStack {
 public:
  struct Found {
    int font = 0;  // index into the stack
    const Glyph* glyph = nullptr;
  };

  FontStack() = default;
  // Null fonts (failed loads) are left out.
  FontStack(std::initializer_list<std::shared_ptr<const Font>> fonts);
  void add(std::shared_ptr<const Font> font);

  bool empty() const { return fonts_.empty(); }
  size_t size() const { return fonts_.size(); }
  const Font& font(int index) const { return *fonts_[size_t(index)]; }
  const std::shared_ptr<const Font>& font_ptr(int index) const { return fonts_[size_t(index)]; }

  // The first font's metrics; 0 for an empty stack.
  float line_height() const { return empty() ? 0.0f : fonts_.front()->line_height(); }
  float ascent() const { return empty() ? 0.0f : fonts_.front()->ascent(); }

  // The first font that has the glyph; else the first with U+FFFD; else the first
  // font's stand-in. The stack must not be empty.
  Found find(char32_t code) const;

 private:
  std::vector<std::shared_ptr<const Font>> fonts_;
};

}  // namespace engine
