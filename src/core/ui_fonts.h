#pragma once
// The interface's pixel fonts, loaded once from assets/fonts below the texture
// store's root. English texts read in the Latin pixel font; every other language
// in the wide-coverage font, which holds the accents and scripts the Latin one lacks,
// except the small texts of languages in Latin letters, which the small Latin font has.

#include <memory>
#include <string_view>

#include "engine/text/font_stack.h"

namespace game {

enum class UiFontSize {
  SMALL,   // slot levels, pips, fine print
  NORMAL,  // labels, buttons, toasts
  TITLE,   // screen titles
};

// A language code that begins with "en".
bool is_english(std::string_view language);

// Null only when the font files are missing (logged by the loader).
std::shared_ptr<const engine::FontStack> ui_font(UiFontSize size, std::string_view language);

// One font file of assets/fonts by its name ("spleen_8x16"), loaded once for every text
// that draws in it: a large one (Unifont) takes milliseconds to read, too long for the
// frame of a level-up. Null when it cannot be read (logged once).
std::shared_ptr<const engine::Font> ui_font_file(const std::string& name, int scale = 1);

}  // namespace game
