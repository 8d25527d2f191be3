// Bakes the glyphs the game needs from a bitmap font into a PNG atlas and a JSON
// metrics file that engine/text/font.h reads. See bake_all.sh for the game's fonts.
//
//   font_baker --font FILE --size PX --name NAME --out DIR
//              [--ranges 20-7E,A0-17F] [--text FILE]... [--max-atlas 1024]
//
// --ranges takes hexadecimal code points and ranges; every --text file (UTF-8, for
// example a translation table) adds all the characters it contains. Characters the
// font lacks are skipped and counted.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/text/utf8.h"
#include "tools/font_baker/atlas_output.h"
#include "tools/font_baker/atlas_packer.h"
#include "tools/font_baker/glyph_source.h"

namespace {

struct Options {
  std::string font;
  int size = 0;
  std::string name;
  std::string out = ".";
  std::set<char32_t> codes;
  int max_atlas = 1024;
};

int usage() {
  std::fprintf(stderr,
               "usage: font_baker --font FILE --size PX --name NAME --out DIR [--ranges 20-7E,A0-FF] "
               "[--text FILE]... [--max-atlas 1024]\n");
  return 2;
}

bool parse_hex(std::string_view text, char32_t& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const std::string s(text);
  const unsigned long v = std::strtoul(s.c_str(), &end, 16);
  if (*end != '\0' || v > 0x10FFFF) return false;
  out = char32_t(v);
  return true;
}

bool add_ranges(std::string_view list, std::set<char32_t>& codes) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const size_t dash = item.find('-');
    char32_t first = 0, last = 0;
    if (!parse_hex(item.substr(0, dash), first)) return false;
    last = first;
    if (dash != std::string_view::npos && !parse_hex(item.substr(dash + 1), last)) return false;
    for (char32_t c = first; c <= last; ++c) codes.insert(c);
  }
  return true;
}

bool add_text_file(const std::string& path, std::set<char32_t>& codes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  for (char32_t c : engine::utf8::to_u32(text.str())) {
    if (c >= 0x20 && c != engine::utf8::kReplacement) codes.insert(c);
  }
  return true;
}

bool parse_args(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--font") {
      o.font = value;
    } else if (key == "--size") {
      o.size = std::atoi(value.c_str());
    } else if (key == "--name") {
      o.name = value;
    } else if (key == "--out") {
      o.out = value;
    } else if (key == "--max-atlas") {
      o.max_atlas = std::atoi(value.c_str());
    } else if (key == "--ranges") {
      if (!add_ranges(value, o.codes)) return false;
    } else if (key == "--text") {
      if (!add_text_file(value, o.codes)) {
        std::fprintf(stderr, "cannot read %s\n", value.c_str());
        return false;
      }
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !o.font.empty() && o.size > 0 && !o.name.empty() && !o.codes.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse_args(argc, argv, o)) return usage();
  std::optional<font_baker::BakedFont> font = font_baker::read_glyphs(o.font, o.size, o.codes);
  if (!font) return 1;
  font_baker::AtlasSize atlas;
  if (!font_baker::pack_glyphs(font->glyphs, o.max_atlas, atlas)) {
    std::fprintf(stderr, "%zu glyphs do not fit a %d px atlas\n", font->glyphs.size(), o.max_atlas);
    return 1;
  }
  const std::string source = o.font.substr(o.font.find_last_of('/') + 1);
  if (!font_baker::write_font(*font, atlas, o.out, o.name, source)) return 1;
  std::printf("%s: %zu of %zu characters, atlas %dx%d, line %d px\n", o.name.c_str(), font->glyphs.size(),
              o.codes.size(), atlas.width, atlas.height, font->line_height);
  return 0;
}
