// Draws laid-out text into a picture the way the renderer does (atlas pixels through
// the quads, tinted by the run colour) and checks what lands on screen. With
// GAME_TEXT_PREVIEW_DIR set it also writes one PNG per font, enlarged, to look at.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>

#include "engine/text/text_layout.h"

namespace engine {
namespace {

const std::string kRenderFonts = std::string(GAME_SOURCE_DIR) + "/assets/fonts/";
// This has to differ from each text colour, because the tests tell ink from background by
// comparing with it.
constexpr Color kBackground = Color::rgba8(0x20, 0x1c, 0x28);

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
  // There is no bounds check, so callers have to keep x and y inside the picture.
  Color at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Maps each destination pixel back to an atlas pixel and mixes in the quad's colour by the atlas
// alpha. Parts of a quad outside the picture are skipped. The stack must be the one the layout was
// made with, since quads refer to their fonts by index.
Picture draw(const FontStack& fonts, const TextLayout& layout, Vec2 origin, int width, int height) {
  Picture p{width, height, std::vector<Color>(size_t(width) * height, kBackground)};
  for (const GlyphQuad& q : layout.quads) {
    const Font& font = fonts.font(q.font);
    const auto atlas = font.atlas_pixels();
    // One factor serves both axes. For a font loaded at twice its size it is 2, so dx 0 and 1 both
    // read the first atlas column. The division needs a source that is not empty.
    const float scale = q.dest.size.x / q.source.size.x;
    for (int dy = 0; dy < int(q.dest.size.y); ++dy) {
      for (int dx = 0; dx < int(q.dest.size.x); ++dx) {
        const int sx = int(q.source.position.x) + int(float(dx) / scale);
        const int sy = int(q.source.position.y) + int(float(dy) / scale);
        // Offset 3 picks the alpha byte. The atlas's own colour is ignored, as the tint comes from
        // the quad.
        const float alpha = atlas[(size_t(sy) * font.atlas_width() + sx) * 4 + 3] / 255.0f * q.color.a;
        const int x = int(origin.x + q.dest.position.x) + dx, y = int(origin.y + q.dest.position.y) + dy;
        if (x < 0 || y < 0 || x >= width || y >= height || alpha == 0.0f) continue;
        Color& d = p.pixels[size_t(y) * width + x];
        // The colour's alpha is already part of the blend weight, so the target is made opaque to
        // avoid applying it twice.
        d = d.lerp(q.color.with_alpha(1.0f), alpha);
      }
    }
  }
  return p;
}

// Does nothing unless the environment variable is set, and has no part in whether a test passes.
// The directory has to exist already, since nothing here creates it.
void maybe_write_preview(const Picture& p, const std::string& name) {
  const char* dir = std::getenv("GAME_TEXT_PREVIEW_DIR");
  if (!dir) return;
  constexpr int kZoom = 3;
  std::vector<uint8_t> rgba(size_t(p.width) * p.height * kZoom * kZoom * 4);
  for (int y = 0; y < p.height * kZoom; ++y) {
    for (int x = 0; x < p.width * kZoom; ++x) {
      // Integer division repeats each pixel in a 3 by 3 block: output columns 3, 4 and 5 all read
      // picture column 1.
      const uint32_t c = p.at(x / kZoom, y / kZoom).to_rgba32();
      uint8_t* out = &rgba[(size_t(y) * p.width * kZoom + x) * 4];
      // The packed value has red in its top byte. Shifting the channels out gives the writer its
      // red, green, blue, alpha order whatever the machine's byte order.
      out[0] = uint8_t(c >> 24), out[1] = uint8_t(c >> 16), out[2] = uint8_t(c >> 8), out[3] = uint8_t(c);
    }
  }
  const std::string path = std::string(dir) + "/text_" + name + ".png";
  stbi_write_png(path.c_str(), p.width * kZoom, p.height * kZoom, 4, rgba.data(), p.width * kZoom * 4);
}

TEST(TextRender, EveryFontDrawsCrispColouredText) {
  const auto unifont = Font::load(kRenderFonts + "unifont_16.json");
  ASSERT_TRUE(unifont);
  struct Case {
    const char* name;
    std::shared_ptr<Font> font;
    const char* text;
  };
  // Some texts go beyond the font they are named after, like the Cyrillic in the 8x16 case, so
  // that glyphs from the Unifont fallback are drawn as well. The last case loads Unifont at twice
  // its size.
  const Case cases[] = {
      {"spleen_6x12", Font::load(kRenderFonts + "spleen_6x12.json"),
       "[color=#f79617]1234[/color] miss [color=red]-5[/color]\nSalud máxima ¿Año? Größe"},
      {"spleen_8x16", Font::load(kRenderFonts + "spleen_8x16.json"),
       "COOLDOWN: [color=green]+1.5s[/color] Жизнь ポーズ\nZażółć gęślą jaźń, Ça été "
       "élevé\n[color=yellow]Wave 12[/color] "
       "[color=aqua]aqua[/color] [color=purple]purple[/color]"},
      {"spleen_16x32", Font::load(kRenderFonts + "spleen_16x32.json"),
       "GAME OVER\n[color=orange]Wave 7[/color]"},
      {"unifont_16", unifont,
       "Здоровье: [color=green]+10%[/color] Ελληνικά\nひらがな カタカナ [color=red]ー、。[/color] Tiếng "
       "Việt"},
      {"unifont_32", Font::load(kRenderFonts + "unifont_16.json", 2), "Пауза ポーズ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.font);
    const FontStack fonts{c.font, unifont};
    TextLayoutOptions options;
    options.color = Color::rgba8(0xac, 0xaa, 0xaa);
    const TextLayout layout = layout_text(fonts, c.text, options);
    // The origin of 4 and the 8 extra pixels leave a margin of 4 on each side. The loop below adds
    // the same 4 to get from quad to picture positions.
    const Picture picture = draw(fonts, layout, {4, 4}, int(layout.size.x) + 8, int(layout.size.y) + 8);
    maybe_write_preview(picture, c.name);
    // Each quad's pixels are background or exactly its run colour: no blending
    // with other glyphs, no grey edges.
    for (const GlyphQuad& q : layout.quads) {
      int inked = 0;
      for (int y = int(q.dest.position.y); y < int(q.dest.end().y); ++y) {
        for (int x = int(q.dest.position.x); x < int(q.dest.end().x); ++x) {
          const Color seen = picture.at(x + 4, y + 4);
          if (seen == kBackground) continue;
          // Comparing packed 8-bit channels ignores float differences too small to show in the
          // picture.
          ASSERT_EQ(seen.to_rgba32(), q.color.to_rgba32());
          ++inked;
        }
      }
      // This holds for each quad, so a character without ink, such as a space, must not produce
      // one.
      EXPECT_GT(inked, 0);
    }
  }
}

TEST(TextRender, GlyphPixelsMatchTheAtlas) {
  // An "I" in Spleen 8x16: one column-pair stem and two bars, drawn where the quad says.
  const auto font = Font::load(kRenderFonts + "spleen_8x16.json");
  ASSERT_TRUE(font);
  const FontStack fonts{font};
  const TextLayout layout = layout_text(fonts, "I");
  ASSERT_EQ(layout.quads.size(), 1u);
  // With a zero origin and a picture of exactly one cell, picture coordinates are cell
  // coordinates.
  const Picture p = draw(fonts, layout, {}, 8, 16);
  std::string rows;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) rows += p.at(x, y) == kBackground ? '.' : '#';
    rows += '\n';
  }
  // The drawn grid is also streamed into the failure message, where it can be read as a picture.
  EXPECT_EQ(rows,
            "........\n"
            "........\n"
            ".######.\n"
            "...##...\n"
            "...##...\n"
            "...##...\n"
            "...##...\n"
            "...##...\n"
            "...##...\n"
            "...##...\n"
            "...##...\n"
            ".######.\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n")
      << rows;
}

}  // namespace
}  // namespace engine
