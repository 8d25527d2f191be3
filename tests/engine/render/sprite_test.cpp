/*
 * Draws sprites from tiny generated textures and compares single pixels for shader looks, sheet
 * cells, regions and mirroring. The pictures are a few texels wide, so each expected colour can be
 * worked out from the position, the scale and the centring. The last two tests draw nothing: they
 * set a texture by its path and feed shader parameters good and bad values.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"
#include "engine/core/value_json.h"
#include "engine/render/texture_store.h"
#include "tests/engine/render/render_test_util.h"

namespace engine::test {
namespace {

// A 4x4 picture: a 2x2 red square in the middle, transparent around it.
std::shared_ptr<Texture> dot() {
  Image image{4, 4, std::vector<uint8_t>(64, 0)};
  for (int y = 1; y <= 2; ++y) {
    for (int x = 1; x <= 2; ++x) {
      uint8_t* p = &image.rgba[size_t(y * 4 + x) * 4];
      // The other bytes stay zero, so the texels around the square are clear black.
      p[0] = 255;
      p[3] = 255;
    }
  }
  return std::make_shared<Texture>(std::move(image));
}

using SpriteTest = RenderFixture;

TEST_F(SpriteTest, LooksFlashOutlineAndTint) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, Value>> params;
    Color self_modulate;
    Rgba inside, beside;  // (11, 11) inside the square; (9, 11) one texel left of it
  };
  // The colour strings put alpha first: #ff00ff00 is opaque green and #ffffff00 opaque yellow. The
  // half-clear tint leaves 255 * 0.5 = 127.5 of red over black, rounded to 128.
  const Case cases[] = {
      {"plain", {}, Color(), RED, BLACK},
      {"tinted", {}, Color(1, 1, 1, 0.5f), {128, 0, 0, 255}, BLACK},
      {"flash ignores the tint's colour",
       {{"add_color", true}, {"color", "#ffffffff"}},
       Color(0, 0, 1),
       WHITE,
       BLACK},
      {"outline around the opaque texels",
       {{"add_border", true}, {"border_color", "#ff00ff00"}},
       Color(),
       RED,
       GREEN},
      {"both",
       {{"add_border", true}, {"border_color", "#ff0000ff"}, {"add_color", true}, {"color", "#ffffff00"}},
       Color(),
       {255, 255, 0, 255},
       BLUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tree for each case keeps the sprites of earlier cases out of the frame.
    SceneTree t;
    auto* sprite = t.get_root()->add_child(std::make_unique<Sprite>("sprite"));
    sprite->texture = dot();
    sprite->position = {12, 12};  // centred: the picture covers 10..14
    sprite->self_modulate = c.self_modulate;
    for (const auto& [name, value] : c.params) EXPECT_TRUE(sprite->set_shader_param(name, value));
    renderer->begin_frame();
    drawer.draw(t, *renderer);
    const Image image = *renderer->read_pixels();
    EXPECT_EQ(pixel(image, 11, 11), c.inside);
    // The picture starts at column 10 and its square at column 11, so this is a clear texel that
    // touches the square.
    EXPECT_EQ(pixel(image, 10, 11), c.beside);
    EXPECT_EQ(pixel(image, 9, 11), BLACK);   // the outline is one texel wide
    // This texel meets the square only at a corner, and an outline that also looked at diagonals
    // would colour it.
    EXPECT_EQ(pixel(image, 10, 10), BLACK);  // and does not fill diagonals
  }
}

TEST_F(SpriteTest, SheetCellsAndRegions) {
  // Four columns of one texel each: red, green, blue, white.
  Image strip{4, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
  auto texture = std::make_shared<Texture>(std::move(strip));
  auto* sheet = root()->add_child(std::make_unique<Sprite>("sheet"));
  sheet->texture = texture;
  sheet->centered = false;
  sheet->hframes = 4;
  // Counted from 0, so the third column, blue, is shown; scaled by 4 from the origin it covers
  // columns 0 to 3.
  sheet->frame = 2;
  sheet->scale = {4, 4};
  auto* region = root()->add_child(std::make_unique<Sprite>("region"));
  // Starts at texel 1 and is two wide: green, then blue.
  region->set_region({texture, {1, 0, 2, 1}});
  // Keeps the region clear of the sheet sprite, which ends at column 3.
  region->offset = {20, 0};
  region->centered = false;
  region->scale = {1, 4};

  const Image image = frame();
  EXPECT_EQ(pixel(image, 1, 1), BLUE);
  // If the whole strip were drawn, its green texel would show here.
  EXPECT_EQ(pixel(image, 5, 1), BLACK);  // one cell only
  EXPECT_EQ(pixel(image, 20, 1), GREEN);
  EXPECT_EQ(pixel(image, 21, 1), BLUE);
  EXPECT_EQ(pixel(image, 22, 1), BLACK);
}

TEST_F(SpriteTest, Mirroring) {
  // 2x2: red green / blue white, drawn 4 times larger from (0, 0).
  Image square{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
  auto texture = std::make_shared<Texture>(std::move(square));
  struct Case {
    bool flip_h, flip_v;
    Rgba top_left, bottom_right;
  };
  // The two corners tell the four cases apart: a horizontal flip brings green to the top left and
  // blue to the bottom right, a vertical flip the reverse.
  const Case cases[] = {{false, false, RED, WHITE},
                        {true, false, GREEN, BLUE},
                        {false, true, BLUE, GREEN},
                        {true, true, WHITE, RED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flip_h) + std::to_string(c.flip_v));
    SceneTree t;
    auto* sprite = t.get_root()->add_child(std::make_unique<Sprite>("sprite"));
    sprite->texture = texture;
    // The sprite is centred, so 2 texels * 4 = 8 pixels around 4 cover 0 to 7 both ways.
    sprite->position = {4, 4};
    sprite->scale = {4, 4};
    sprite->flip_h = c.flip_h;
    sprite->flip_v = c.flip_v;
    renderer->begin_frame();
    drawer.draw(t, *renderer);
    const Image image = *renderer->read_pixels();
    EXPECT_EQ(pixel(image, 1, 1), c.top_left);
    EXPECT_EQ(pixel(image, 6, 6), c.bottom_right);
    // Just past the picture's corner: mirroring must turn it in place, not move it.
    EXPECT_EQ(pixel(image, 8, 8), BLACK);
  }
}

TEST(Sprite, TextureByPathComesFromTheStore) {
  const auto made = TextureStore::instance().add("test/sprite_dot", Image{1, 1, {1, 2, 3, 4}});
  Sprite sprite;
  EXPECT_TRUE(sprite.set("texture", "test/sprite_dot"));
  // Compares pointers: the sprite shares the store's texture.
  EXPECT_EQ(sprite.texture, made);
  // Reading the property gives back the path, not the texture.
  EXPECT_EQ(sprite.get("texture"), Value("test/sprite_dot"));
  EXPECT_FALSE(sprite.set("texture", 3));
}

TEST(ShaderParams, RejectsUnknownNamesAndWrongKinds) {
  ShaderParams params;
  // Has to exist before the calls that fail, to catch what they log.
  ErrorCapture errors;
  EXPECT_FALSE(params.set("glow", true));
  EXPECT_FALSE(params.set("add_color", "yes"));
  EXPECT_FALSE(params.set("color", "not a colour"));
  EXPECT_TRUE(errors.contains("Unknown shader parameter: glow"));
  EXPECT_TRUE(errors.contains("Invalid shader parameter: add_color"));
  // A refused value leaves the parameter as it was.
  EXPECT_FALSE(params.add_color);
  // The colour parameter takes a Color value as well as the text form used above.
  EXPECT_TRUE(params.set("color", Value(Color(1, 0, 0))));
  EXPECT_EQ(params.get("color"), Value(Color(1, 0, 0)));
  EXPECT_TRUE(params.get("glow").is_null());
}

}  // namespace
}  // namespace engine::test
