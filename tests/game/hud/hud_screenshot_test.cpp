// The HUD test scene drawn headless in both orientations and every language. With
// HUD_SCREENSHOT_DIR set, the frames are saved there as hud_<shape>_<language>.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_registry.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/color_rect.h"
#include "src/components/buttons/book_button.h"
#include "src/components/buttons/level_button.h"
#include "src/components/buttons/solid_button.h"
#include "src/components/slot_bars/consumable_slots.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/core/global.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"
#include "src/hud/hud.h"
#include "src/hud/hud_test_scene.h"
#include "tests/game/core/draw_scene.h"
#include "tests/game/core/shipped_languages.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

class HudScreenshotTest : public HudFixture {};

// Whether any pixel of `rect` has this colour.
bool has_colour(const engine::Image& image, const engine::Rect2& rect, engine::Color colour) {
  // Packed with red in the highest byte and alpha in the lowest, the order in which the pixel
  // bytes are put together below. The match is exact, so a blended shade of the colour does not
  // count.
  const uint32_t want = colour.to_rgba32();
  // The pixels are indexed without clipping, so the rectangle must lie inside the image.
  for (int y = int(rect.position.y); y < int(rect.end().y); ++y) {
    for (int x = int(rect.position.x); x < int(rect.end().x); ++x) {
      // Four bytes a pixel, row after row: in an image 360 wide, pixel (2, 1) starts at byte (360
      // + 2) * 4 = 1448.
      const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
      if ((uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]) == want) return true;
    }
  }
  return false;
}

// Paths start below the game's hud node, so "container/level" is looked up as
// "hud/container/level".
engine::ui::Control* hud_control(Global& g, const char* path) {
  return g.game->get_node_as<engine::ui::Control>(std::string("hud/") + path);
}

TEST_F(HudScreenshotTest, TheFilledHudInLandscapeAndPortrait) {
  Global& g = global();
  const auto start_scene = [&](bool touch) {
    // Set before the scene is made, so that the HUD is built with it. To change it later, the
    // scene is started again.
    g.has_touchscreen = touch;
    tree.set_current_scene(engine::instantiate_scene(HudTestScene::SCENE));
    step(40);  // the toasts have slid in
  };
  start_scene(false);
  auto* spells = static_cast<SpellSlots*>(g.hud_spell_slots.get());
  // These checks show that the scene has filled every bar and the toasts, so the frames drawn
  // below are of a full HUD and not an empty one.
  EXPECT_EQ(spells->get_slot_data().autocast.current_slot_index, 3);
  EXPECT_EQ(spells->get_ultimate_slot()->get_frame(), HudSlot::FRAME_READY);
  EXPECT_FALSE(static_cast<ItemSlots*>(g.hud_item_slots.get())->has_empty_slot());
  EXPECT_EQ(g.hud_consumable_slots->get_node("container")->get_child_count(), 2u);
  EXPECT_EQ(g.hud_toast_container->get_child_count(), 2u);

  const char* dir = std::getenv("HUD_SCREENSHOT_DIR");
  struct Shot {
    std::string name;
    engine::ScreenSize screen;
    std::string language;
    bool touch;
  };
  std::vector<Shot> shots;
  for (const std::string& language : shipped_languages()) {
    shots.push_back({"landscape_" + language, engine::LANDSCAPE_SCREEN, language, false});
    shots.push_back({"portrait_" + language, engine::PORTRAIT_SCREEN, language, false});
  }
  // Last in the list, so the scene is restarted just once; the shots before it share the one
  // started above.
  shots.push_back({"portrait_touch_en", engine::PORTRAIT_SCREEN, "en", true});
  for (const auto& [name, screen, language, touch] : shots) {
    if (touch != g.has_touchscreen) start_scene(touch);
    // Size and language are set first, and the step lets the HUD take them in before it is drawn
    // and its rectangles are read.
    gui->set_screen_size({float(screen.width), float(screen.height)});
    settings().set_language(language);
    step();
    auto renderer = draw_scene(tree, screen);
    ASSERT_NE(renderer, nullptr);
    std::optional<engine::Image> image = renderer->read_pixels();
    ASSERT_TRUE(image);
    // The clock stays clear of the figures beside it.
    const auto rect = [&](const char* path) { return hud_control(g, path)->get_global_rect(); };
    for (const char* beside :
         {"container/health_label", "container/exp_label", "container/level", "container/right_container"}) {
      // Checked for every language and shape, since the width of a label depends on its text.
      EXPECT_FALSE(rect("container/elapsed_label").intersects(rect(beside))) << name << " " << beside;
    }
    // The bars lie on the screen, side by side.
    for (const char* bar :
         {"container/slots/spell_slots", "container/slots/item_slots", "container/slots/consumable_slots"}) {
      EXPECT_GE(rect(bar).position.x, 0.0f) << name << " " << bar;
      EXPECT_LE(rect(bar).end().x, float(screen.width)) << name << " " << bar;
      EXPECT_LE(rect(bar).end().y, float(screen.height)) << name << " " << bar;
    }
    EXPECT_LE(rect("container/slots/spell_slots").end().x, rect("container/slots/item_slots").position.x)
        << name;
    // The ready ultimate is drawn with its green rim.
    const engine::Rect2 ultimate =
        static_cast<SpellSlots*>(g.hud_spell_slots.get())->get_ultimate_slot()->get_global_rect();
    // Looked for in the drawn pixels and not in the slot's state, so it also fails when the slot
    // is ready but its rim is not painted.
    EXPECT_TRUE(has_colour(*image, ultimate, engine::Color::rgba8(0x4f, 0x9e, 0x44))) << name;
    // Without the directory nothing is written, but the checks above have run all the same. The
    // touch shot becomes hud_portrait_touch_en.png.
    if (dir) renderer->save_screenshot(std::filesystem::path(dir) / ("hud_" + name + ".png"));
  }
}

// The buttons in their looks, for the eye: normal, under the mouse, focused,
// toggled on, disabled; a solid button; a level button. Saved as hud_buttons.png.
TEST_F(HudScreenshotTest, TheButtonsInTheirLooks) {
  // The label text is added here for the test, so the picture does not depend on the shipped
  // translations.
  engine::translations().add_message("en", "TEST_BUTTON", "Play");
  auto* screen = tree.get_root()->add_child(
      std::make_unique<engine::ui::ColorRect>("screen", engine::Color::rgba8(0x2b, 0x26, 0x30)));
  screen->set_anchors_preset(engine::ui::LayoutPreset::FULL_RECT);
  screen->theme = std::make_shared<engine::ui::Theme>();
  screen->theme->set_default_font(ui_font(UiFontSize::NORMAL, "en"));
  auto* row = screen->add_child(std::make_unique<engine::ui::HBoxContainer>("row"));
  row->add_constant_override("separation", 6);
  row->set_position({8, 8});
  const auto book = [&](const char* name) {
    auto* b = row->add_child(std::make_unique<BookButton>(name));
    b->set_text_label("TEST_BUTTON");
    // Keeps the button at its own height; the row would otherwise stretch it to that of its
    // tallest member.
    b->size_flags_vertical = engine::ui::SIZE_SHRINK_BEGIN;
    return b;
  };
  book("normal");
  BookButton* hovered = book("hovered");
  BookButton* focused = book("focused");
  BookButton* toggled = book("toggled");
  // Made a toggle first, so that the pressed state set next is one that stays.
  toggled->toggle_mode = true;
  toggled->set_pressed(true);
  book("disabled")->set_disabled(true);
  auto* solid = row->add_child(std::make_unique<SolidButton>("solid"));
  solid->set_text_label("TEST_BUTTON");
  solid->size_flags_vertical = engine::ui::SIZE_SHRINK_BEGIN;
  auto* entry = row->add_child(std::make_unique<LevelButton>("entry"));
  entry->get_book_button()->set_icon_texture(
      engine::TextureStore::instance().get("assets/icons/items/magnet.png"));
  entry->set_current_level(3);
  // The layout has to be computed before the mouse event below, which aims at the centre of a
  // button's rectangle. Until then the buttons have not been placed in the row.
  gui->update_layout();
  focused->grab_focus();
  // Hover and focus go to two different buttons, so each look appears by itself in the picture.
  gui->input(engine::ui::UiEvent::mouse_motion(hovered->get_global_rect().center()));
  step(30);  // the focus frame at the top of its pulse

  auto renderer = draw_scene(tree, {360, 56});
  ASSERT_NE(renderer, nullptr);
  // Checked after the steps and the drawing, so the hover and the focus frame are known to have
  // lasted into the picture.
  EXPECT_TRUE(hovered->mouse_hover);
  EXPECT_TRUE(focused->get_selected()->visible);
  if (const char* dir = std::getenv("HUD_SCREENSHOT_DIR")) {
    renderer->save_screenshot(std::filesystem::path(dir) / "hud_buttons.png");
  }
}

}  // namespace
}  // namespace game::test
