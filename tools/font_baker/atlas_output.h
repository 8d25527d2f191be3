#pragma once
// Writes a packed font: NAME.png (white pixels, alpha 0 or 255) and NAME.json with
// the metrics the engine's Font reads, one glyph a line so diffs stay readable.

#include <string>

#include "tools/font_baker/atlas_packer.h"
#include "tools/font_baker/baked_glyph.h"

namespace font_baker {

bool write_font(const BakedFont& font, const AtlasSize& atlas, const std::string& out_dir,
                const std::string& name, const std::string& source);

}  // namespace font_baker
