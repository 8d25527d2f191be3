#pragma once
// A baked bitmap font: the atlas picture (decoded RGBA pixels) and the glyph table
// read from the JSON metrics that tools/font_baker writes beside it. The font makes
// no GPU texture: the renderer uploads atlas_pixels() once and keeps its texture in
// the font's texture id slot.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/rect2.h"

namespace engine {

// Where a glyph is in the atlas and how it sits on the line, in screen pixels (the
// font's scale applied; `source` stays in atlas pixels).
struct Glyph {
  Rect2 source;  // empty for blank glyphs such as the space
  Vec2 offset;   // from the pen (top of the line) to the bitmap's top-left corner
  Vec2 size;     // drawn size: source size times the scale
  float advance = 0.0f;
};

class Font {
 public:
  // Reads the metrics file (assets/fonts/NAME.json) and the atlas it names. `scale`
  // draws every glyph that many times larger (Unifont at 2 for 32 px titles). Logs
  // "Cannot load font: " + the path that failed and gives nothing on any failure.
  static std::shared_ptr<Font> load(const std::string& metrics_path, int scale = 1);

  const std::string& name() const { return name_; }
  int scale() const { return scale_; }
  float line_height() const { return line_height_; }
  // From the top of the line to the baseline.
  float ascent() const { return ascent_; }

  // Nothing when the font lacks the glyph.
  const Glyph* find_glyph(char32_t code) const;
  bool has_glyph(char32_t code) const { return find_glyph(code) != nullptr; }
  // The glyph, or the font's stand-in for missing glyphs (U+FFFD or '?').
  const Glyph& glyph(char32_t code) const;
  size_t glyph_count() const { return glyphs_.size(); }

  int atlas_width() const { return atlas_width_; }
  int atlas_height() const { return atlas_height_; }
  // RGBA8, rows top to bottom, straight alpha: white where a glyph pixel is set.
  std::span<const uint8_t> atlas_pixels() const { return atlas_pixels_; }
  const std::string& atlas_path() const { return atlas_path_; }

  // The renderer's texture for the atlas (0: not uploaded yet). A cache slot, so it
  // may be set through a const font.
  uint64_t texture_id() const { return texture_id_; }
  void set_texture_id(uint64_t id) const { texture_id_ = id; }

 private:
  Font() = default;
  bool read_metrics(const std::string& text, const std::string& directory);
  bool read_atlas();

  std::string name_;
  int scale_ = 1;
  float line_height_ = 0.0f;
  float ascent_ = 0.0f;
  char32_t fallback_code_ = U'?';
  std::vector<char32_t> codes_;  // sorted; glyphs_[i] belongs to codes_[i]
  std::vector<Glyph> glyphs_;
  std::array<int16_t, 128> ascii_{};  // index into glyphs_, -1 when missing
  Glyph missing_;
  std::string atlas_path_;
  int atlas_width_ = 0;
  int atlas_height_ = 0;
  std::vector<uint8_t> atlas_pixels_;
  mutable uint64_t texture_id_ = 0;
};

}  // namespace engine
