#pragma once
// A text and its layout, laid out again only when the text, the font or an option
// changed: controls ask for the layout every frame (minimum size, drawing), and a
// steady frame must neither lay out nor allocate.

#include <memory>
#include <string>

#include "engine/text/text_layout.h"

namespace engine::ui {

class CachedText {
 public:
  // False when the text was already this.
  bool set_text(std::string text);
  const std::string& text() const { return text_; }

  // The layout in `font` with `options`; an empty layout (one empty line, zero size)
  // when there is no font.
  const TextLayout& layout(const std::shared_ptr<const FontStack>& font,
                           const TextLayoutOptions& options) const;

 private:
  static bool same(const TextLayoutOptions& a, const TextLayoutOptions& b);

  std::string text_;
  uint64_t version_ = 1;
  mutable uint64_t laid_out_version_ = 0;
  mutable TextLayoutOptions options_;
  // Held so that the font's address can't be reused by another while cached.
  mutable std::shared_ptr<const FontStack> font_;
  mutable TextLayout layout_;
};

}  // namespace engine::ui
