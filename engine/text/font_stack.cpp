/*
 * Resolves a character against fonts tried in the order they were added, so the order of add calls
 * decides which font draws it.
 */
#include "engine/text/font_stack.h"

#include "engine/text/utf8.h"

namespace engine {

FontStack::FontStack(std::initializer_list<std::shared_ptr<const Font>> fonts) {
  for (const auto& f : fonts) add(f);
}

void FontStack::add(std::shared_ptr<const Font> font) {
  if (font) fonts_.push_back(std::move(font));
}

FontStack::Found FontStack::find(char32_t code) const {
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (const Glyph* g = fonts_[i]->find_glyph(code)) return {int(i), g};
  }
  // Reached once every font has missed `code`, so a later font's real glyph beats an earlier
  // font's U+FFFD.
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (const Glyph* g = fonts_[i]->find_glyph(utf8::kReplacement)) return {int(i), g};
  }
  return {0, &fonts_.front()->glyph(code)};
}

}  // namespace engine
