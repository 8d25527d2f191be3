/*
 * Builds a font in two passes and answers glyph lookups. read_metrics turns the JSON into sorted
 * glyph tables and the atlas path, then read_atlas decodes that picture and checks the glyphs
 * against its size, so it must run second. If either pass fails, load drops the half-built font
 * and returns null.
 */
#include "engine/text/font.h"

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A glyph as the metrics file gives it, in unscaled pixels, kept until the list is sorted and
// checked.
struct RawGlyph {
  char32_t code = 0;
  int x = 0, y = 0, w = 0, h = 0, offset_x = 0, offset_y = 0, advance = 0;
};

// Fails for an absent key or a number with a fraction and then leaves `out` alone, which lets
// callers preset a default.
bool read_int(const Json& object, const char* key, int& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

bool read_glyph(const Json& j, RawGlyph& g) {
  int code = 0;
  if (!j.is_object() || !read_int(j, "code", code) || !read_int(j, "x", g.x) || !read_int(j, "y", g.y) ||
      !read_int(j, "w", g.w) || !read_int(j, "h", g.h) || !read_int(j, "offset_x", g.offset_x) ||
      !read_int(j, "offset_y", g.offset_y) || !read_int(j, "advance", g.advance)) {
    return false;
  }
  g.code = char32_t(code);
  // Offsets may be negative, since a bitmap can start left of the pen or above the line;
  // positions, sizes and the advance may not.
  return code >= 0 && code <= 0x10FFFF && g.x >= 0 && g.y >= 0 && g.w >= 0 && g.h >= 0 && g.advance >= 0;
}

}  // namespace

std::shared_ptr<Font> Font::load(const std::string& metrics_path, int scale) {
  std::shared_ptr<Font> font(new Font());
  // Set before read_metrics, which multiplies the line and glyph measures by it.
  font->scale_ = std::max(scale, 1);
  const std::optional<std::string> text = read_file(metrics_path);
  const std::string directory = std::filesystem::path(metrics_path).parent_path().string();
  if (!text || !font->read_metrics(*text, directory)) {
    log_error("Cannot load font: " + metrics_path);
    return nullptr;
  }
  if (!font->read_atlas()) {
    log_error("Cannot load font: " + font->atlas_path_);
    return nullptr;
  }
  return font;
}

bool Font::read_metrics(const std::string& text, const std::string& directory) {
  // With exceptions turned off, broken text parses to a discarded value, which is not an object
  // and fails the next check.
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) return false;
  const auto atlas = j.find("atlas");
  const auto glyph_list = j.find("glyphs");
  int line_height = 0, ascent = 0, fallback = '?';
  if (atlas == j.end() || !atlas->is_string() || glyph_list == j.end() || !glyph_list->is_array() ||
      !read_int(j, "line_height", line_height) || !read_int(j, "ascent", ascent) || line_height <= 0) {
    return false;
  }
  // The fallback is optional and defaults to '?', but one that is present and not a whole number
  // rejects the file.
  if (j.contains("fallback") && !read_int(j, "fallback", fallback)) return false;
  const auto name = j.find("name");
  name_ = name != j.end() && name->is_string()
              ? name->get<std::string>()
              : std::filesystem::path(atlas->get<std::string>()).stem().string();
  atlas_path_ = (std::filesystem::path(directory) / atlas->get<std::string>()).string();
  const float s = float(scale_);
  line_height_ = line_height * s;
  ascent_ = ascent * s;
  fallback_code_ = char32_t(fallback);

  std::vector<RawGlyph> raw(glyph_list->size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (!read_glyph((*glyph_list)[i], raw[i])) return false;
  }
  // find_glyph searches codes_ by halves, so the codes must be in rising order. Sorting also
  // brings equal codes together for the duplicate check.
  std::sort(raw.begin(), raw.end(), [](const RawGlyph& a, const RawGlyph& b) { return a.code < b.code; });
  const bool duplicate = std::adjacent_find(raw.begin(), raw.end(), [](const RawGlyph& a, const RawGlyph& b) {
                           return a.code == b.code;
                         }) != raw.end();
  if (duplicate) return false;
  ascii_.fill(-1);
  for (const RawGlyph& g : raw) {
    // Codes are sorted and unique, so those below 128 come first and their indices stay below 128
    // as well, well within int16_t.
    if (g.code < ascii_.size()) ascii_[g.code] = int16_t(glyphs_.size());
    codes_.push_back(g.code);
    // Only the drawn measures are scaled. At scale 2 an 8x16 glyph with advance 9 keeps its 8x16
    // source, is drawn 16x32 and advances 18.
    glyphs_.push_back({Rect2(float(g.x), float(g.y), float(g.w), float(g.h)),
                       Vec2(g.offset_x * s, g.offset_y * s), Vec2(g.w * s, g.h * s), g.advance * s});
  }
  const Glyph* stand_in = find_glyph(fallback_code_);
  if (!stand_in) stand_in = find_glyph(U'?');
  missing_ = stand_in ? *stand_in : Glyph{Rect2(), Vec2(), Vec2(), line_height_ / 2};
  return true;
}

bool Font::read_atlas() {
  const std::optional<std::string> bytes = read_file(atlas_path_);
  if (!bytes) return false;
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels gives RGBA whatever the file holds, so the copy below can count 4 bytes
  // per pixel.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), int(bytes->size()),
                                          &width, &height, &channels, 4);
  if (!pixels) return false;
  atlas_width_ = width;
  atlas_height_ = height;
  atlas_pixels_.assign(pixels, pixels + size_t(width) * height * 4);
  stbi_image_free(pixels);
  // Every glyph must lie inside the picture, or drawing would read past it.
  return std::all_of(glyphs_.begin(), glyphs_.end(), [&](const Glyph& g) {
    return g.source.end().x <= float(width) && g.source.end().y <= float(height);
  });
}

const Glyph* Font::find_glyph(char32_t code) const {
  // Codes below 128 take one table read, and -1 there means the font lacks the glyph.
  if (code < ascii_.size()) return ascii_[code] < 0 ? nullptr : &glyphs_[size_t(ascii_[code])];
  // lower_bound gives the first code not below the wanted one, which may be a different code,
  // hence the comparison. Its position is also the index into glyphs_, as both lists were filled
  // in step.
  const auto it = std::lower_bound(codes_.begin(), codes_.end(), code);
  if (it == codes_.end() || *it != code) return nullptr;
  return &glyphs_[size_t(it - codes_.begin())];
}

const Glyph& Font::glyph(char32_t code) const {
  const Glyph* g = find_glyph(code);
  return g ? *g : missing_;
}

}  // namespace engine
