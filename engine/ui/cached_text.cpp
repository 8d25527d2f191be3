/*
 * Keeps one layout together with the text version, font and options it was made from, and lays out
 * again when one of them differs.
 */
#include "engine/ui/cached_text.h"

namespace engine::ui {

bool CachedText::set_text(std::string text) {
  if (text == text_) return false;
  text_ = std::move(text);
  // Marks the layout stale; the work waits for the next layout() call.
  ++version_;
  return true;
}

bool CachedText::same(const TextLayoutOptions& a, const TextLayoutOptions& b) {
  return a.max_width == b.max_width && a.align == b.align && a.uppercase == b.uppercase &&
         a.markup == b.markup && a.color == b.color && a.line_spacing == b.line_spacing;
}

const TextLayout& CachedText::layout(const std::shared_ptr<const FontStack>& font,
                                     const TextLayoutOptions& options) const {
  // Fonts are compared by pointer. The versions start at 1 and 0, so the first call always lays
  // out.
  if (laid_out_version_ == version_ && font == font_ && same(options, options_)) return layout_;
  laid_out_version_ = version_;
  font_ = font;
  options_ = options;
  if (!font || font->empty()) {
    layout_.quads.clear();
    layout_.lines.assign(1, TextLine{});
    layout_.size = {};
  } else {
    layout_text(*font, text_, options, layout_);
  }
  return layout_;
}

}  // namespace engine::ui
