/*
 * Turns a packed font into its two output files. write_font() builds the image from each glyph's
 * ink and atlas position, then the metrics from the same glyphs, so pack_glyphs() must have set
 * the positions first. It stops at the first failure, which means a failed JSON write leaves the
 * PNG behind.
 */
#include "tools/font_baker/atlas_output.h"

#include <stb_image_write.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace font_baker {
namespace {

bool write_png(const BakedFont& font, const AtlasSize& atlas, const std::string& path) {
  // Two channels (grey, alpha): the engine asks stb_image for RGBA when reading.
  std::vector<uint8_t> pixels(size_t(atlas.width) * atlas.height * 2, 0);
  // Grey is 255 even where nothing is drawn, so alpha alone carries the shape and filtering at an
  // edge mixes in no black.
  for (size_t i = 0; i < pixels.size(); i += 2) pixels[i] = 255;
  for (const BakedGlyph& g : font.glyphs) {
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        if (!g.ink[size_t(y) * g.width + x]) continue;
        // The + 1 selects the alpha byte: in a 64 wide atlas, pixel (3, 2) is at (2 * 64 + 3) * 2
        // + 1 = 263.
        pixels[(size_t(g.atlas_y + y) * atlas.width + g.atlas_x + x) * 2 + 1] = 255;
      }
    }
  }
  stbi_write_png_compression_level = 9;
  // The last argument is the row stride in bytes, two per pixel.
  return stbi_write_png(path.c_str(), atlas.width, atlas.height, 2, pixels.data(), atlas.width * 2) != 0;
}

std::string glyph_line(const BakedGlyph& g) {
  nlohmann::ordered_json j;
  j["code"] = uint32_t(g.code);
  j["x"] = g.atlas_x;
  j["y"] = g.atlas_y;
  j["w"] = g.width;
  j["h"] = g.height;
  j["offset_x"] = g.offset_x;
  j["offset_y"] = g.offset_y;
  j["advance"] = g.advance;
  return j.dump();
}

bool write_json(const BakedFont& font, const AtlasSize& atlas, const std::string& path,
                const std::string& name, const std::string& source) {
  nlohmann::ordered_json head;
  head["name"] = name;
  head["source"] = source;
  head["atlas"] = name + ".png";
  head["atlas_width"] = atlas.width;
  head["atlas_height"] = atlas.height;
  head["size"] = font.size;
  head["line_height"] = font.line_height;
  head["ascent"] = font.ascent;
  head["fallback"] = uint32_t(font.fallback);
  std::string text = head.dump(2);
  text.resize(text.size() - 2);  // reopen the object ("\n}") for the glyph list
  text += ",\n  \"glyphs\": [\n";
  for (size_t i = 0; i < font.glyphs.size(); ++i) {
    text += "    " + glyph_line(font.glyphs[i]) + (i + 1 < font.glyphs.size() ? ",\n" : "\n");
  }
  text += "  ]\n}\n";
  // Binary mode keeps "\n" as it is on every platform, so the output is the same everywhere.
  std::ofstream out(path, std::ios::binary);
  out << text;
  return bool(out);
}

}  // namespace

bool write_font(const BakedFont& font, const AtlasSize& atlas, const std::string& out_dir,
                const std::string& name, const std::string& source) {
  const std::string base = out_dir + "/" + name;
  if (!write_png(font, atlas, base + ".png")) {
    std::fprintf(stderr, "cannot write %s.png\n", base.c_str());
    return false;
  }
  if (!write_json(font, atlas, base + ".json", name, source)) {
    std::fprintf(stderr, "cannot write %s.json\n", base.c_str());
    return false;
  }
  return true;
}

}  // namespace font_baker
