/*
 * Drives book buttons through the real input path: events go into the gui, frames are stepped, and
 * the tests then read colours, opacity, sizes and the number of sounds played. The fixture puts a
 * full-screen root control in the tree, and each test adds its buttons or containers below it.
 * Frames last 1/60 s, so step counts stand for animation times. Sound counts are running totals
 * within a test, which makes the order of actions part of what is expected.
 */
#include "src/components/buttons/book_button.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/text/text_layout.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/ui_event.h"
#include "src/components/buttons/book_button_container.h"
#include "src/components/buttons/focus_look.h"
#include "src/components/buttons/level_button.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

using engine::ui::UiAction;
using engine::ui::UiEvent;

class BookButtonTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    install_sounds();
    root = tree.get_root()->add_child(std::make_unique<engine::ui::Control>("screen"));
    root->set_anchors_preset(engine::ui::LayoutPreset::FULL_RECT);
    // The root spans the whole screen, so it must ignore the mouse and leave the events to the
    // buttons.
    root->mouse_filter = engine::ui::MouseFilter::IGNORE;
  }
  // The parent owns the button; the returned pointer is borrowed. At {10, 10} the button covers x
  // 10 to 40 and y 10 to 26, so the point {20, 15} used below lies inside it and {200, 200}
  // outside.
  BookButton* button_at(engine::Node& parent, engine::Vec2 at, const char* name = "button") {
    auto* b = parent.add_child(std::make_unique<BookButton>(name));
    b->custom_minimum_size = {30.0f, 16.0f};
    b->set_position(at);
    b->set_size({30.0f, 16.0f});
    return b;
  }
  // A frame passes between press and release, so the button lives through a frame while held down.
  // key() below sends both within one frame.
  void click(engine::Vec2 at) {
    gui->input(UiEvent::mouse_button(at, true));
    step();
    gui->input(UiEvent::mouse_button(at, false));
    step();
  }
  void key(UiAction action) {
    gui->input(UiEvent::action(action, true));
    gui->input(UiEvent::action(action, false));
    step();
  }

  engine::ui::Control* root = nullptr;
};

TEST_F(BookButtonTest, ADisabledButtonFadesAndStaysSilent) {
  BookButton* b = button_at(*root, {10, 10});
  b->set_icon_texture(engine::TextureStore::instance().get("assets/icons/items/magnet.png"));
  struct Case {
    bool disabled;
    float label, fg, bg;
    int sounds;
  };
  // The disabled case has to come first: its click must leave the sound total at 0, and the
  // enabled click then raises it to 1.
  const Case cases[] = {{true, 0.2f, 0.3f, 0.7f, 0}, {false, 1.0f, 1.0f, 1.0f, 1}};
  for (const Case& c : cases) {
    b->set_disabled(c.disabled);
    click({20, 15});
    EXPECT_FLOAT_EQ(b->get_label()->modulate.a, c.label);
    EXPECT_FLOAT_EQ(b->get_fg()->modulate.a, c.fg);
    EXPECT_FLOAT_EQ(b->get_bg()->modulate.a, c.bg);
    EXPECT_EQ(playing("button_pressed"), c.sounds) << c.disabled;
  }
}

TEST_F(BookButtonTest, ColoursFollowTheBackgroundAndTheMouse) {
  BookButton* b = button_at(*root, {10, 10});
  const engine::Color bg = engine::Color::rgba8(0x3e, 0x35, 0x46);
  b->set_bg_color(bg);
  // The focus frame keeps the one focus colour whatever the face.
  EXPECT_EQ(b->get_selected()->modulate, focus_look::COLOR);
  // The highlight already has its darker colour while at rest but is fully transparent, so showing
  // it is a matter of alpha alone.
  EXPECT_EQ(b->get_bg_pressed()->modulate, BookButton::darker(bg, 0.05f).with_alpha(0.0f));
  // The face takes its colour during a frame, so a step is needed before reading it, here and
  // after each mouse move.
  step();
  EXPECT_EQ(b->get_bg()->modulate, bg);
  gui->input(UiEvent::mouse_motion({20, 15}));
  step();
  EXPECT_TRUE(b->mouse_hover);
  EXPECT_EQ(b->get_bg()->modulate, BookButton::darker(bg, 0.05f));
  gui->input(UiEvent::mouse_motion({200, 200}));
  step();
  EXPECT_EQ(b->get_bg()->modulate, bg);
}

TEST_F(BookButtonTest, AToggleThatIsOnIgnoresAFurtherPress) {
  BookButton* b = button_at(*root, {10, 10});
  b->toggle_mode = true;
  click({20, 15});
  EXPECT_TRUE(b->is_pressed());
  EXPECT_EQ(playing("button_pressed"), 1);
  step(20);
  EXPECT_FLOAT_EQ(b->get_bg_pressed()->modulate.a, 1.0f);  // the highlight stays while on

  // The toggle is already on, so this press must not start: pressing stays false, the highlight
  // keeps its scale, and the sound total remains 1.
  gui->input(UiEvent::mouse_button({20, 15}, true));
  EXPECT_FALSE(b->pressing);
  step();
  EXPECT_FLOAT_EQ(b->get_bg_pressed()->scale.x, 1.0f);  // no highlight animation
  gui->input(UiEvent::mouse_button({20, 15}, false));
  b->grab_focus();
  // The keyboard route has to be refused in the same way as the mouse, or ACCEPT would switch the
  // toggle off.
  key(UiAction::ACCEPT);
  step(20);
  EXPECT_TRUE(b->is_pressed());
  EXPECT_EQ(playing("button_pressed"), 1);
  EXPECT_FLOAT_EQ(b->get_bg_pressed()->modulate.a, 1.0f);

  b->set_pressed(false);  // turned off by the screen
  step();
  EXPECT_FLOAT_EQ(b->get_bg_pressed()->modulate.a, 0.0f);
}

TEST_F(BookButtonTest, APressFlashesTheHighlight) {
  BookButton* b = button_at(*root, {10, 10});
  gui->input(UiEvent::mouse_button({20, 15}, true));
  EXPECT_TRUE(b->pressing);
  // Ten frames, about 0.17 s, are enough for the highlight to reach full opacity while the button
  // is held.
  step(10);
  EXPECT_FLOAT_EQ(b->get_bg_pressed()->modulate.a, 1.0f);
  gui->input(UiEvent::mouse_button({20, 15}, false));
  EXPECT_FALSE(b->pressing);
  // Five frames are 0.083 s, just short of the wait; ten more bring the total to 0.25 s, by which
  // time the fade is over.
  step(5);  // the fade waits 0.09 s
  EXPECT_FLOAT_EQ(b->get_bg_pressed()->modulate.a, 1.0f);
  step(10);
  EXPECT_FLOAT_EQ(b->get_bg_pressed()->modulate.a, 0.0f);
}

TEST_F(BookButtonTest, TheFocusFramePulsesAroundTheButton) {
  BookButton* b = button_at(*root, {10, 10});
  gui->update_layout();
  engine::ui::Control* frame = b->get_selected();
  EXPECT_FALSE(frame->visible);
  b->grab_focus();
  EXPECT_TRUE(frame->visible);
  // The frame grows by 2 on each side: 30 + 4 = 34 wide, 16 + 4 = 20 high, and it moves to -2, -2
  // to stay centred.
  step(36);  // 0.6 s: grown
  EXPECT_EQ(frame->get_size(), (engine::Vec2{34.0f, 20.0f}));
  EXPECT_EQ(frame->get_position(), (engine::Vec2{-2.0f, -2.0f}));
  // Releasing focus in the middle of the pulse must reset size and position as well as hide the
  // frame, or the next focus would start from the grown size.
  b->release_focus();
  EXPECT_FALSE(frame->visible);
  EXPECT_EQ(frame->get_size(), (engine::Vec2{30.0f, 16.0f}));
  EXPECT_EQ(frame->get_position(), (engine::Vec2{}));
}

TEST_F(BookButtonTest, AButtonFocusedBeforeItsLayoutFramesItsFinalSize) {
  auto* b = root->add_child(std::make_unique<BookButton>("late"));
  // Focus comes while the button has no size yet. A frame measured at this moment would keep the
  // wrong size, so it has to follow the later layout.
  b->grab_focus();
  b->custom_minimum_size = {30.0f, 16.0f};
  b->set_size({30.0f, 16.0f});
  gui->update_layout();
  step();  // still resting before the pulse
  EXPECT_EQ(b->get_selected()->get_size(), (engine::Vec2{30.0f, 16.0f}));
}

TEST_F(BookButtonTest, TheLabelFollowsTheLanguageAndFitsTheButton) {
  engine::translations().add_message("en", "TEST_RESUME", "Resume");
  engine::translations().add_message("es", "TEST_RESUME", "Reanudar la partida");
  root->theme = std::make_shared<engine::ui::Theme>();
  root->theme->set_default_font(ui_font(UiFontSize::NORMAL, "en"));
  auto made = std::make_unique<BookButton>("resume");
  made->custom_minimum_size = {60.0f, 16.0f};
  BookButton* b = root->add_child(std::move(made));
  b->set_text_label("TEST_RESUME");
  EXPECT_EQ(b->get_label()->get_text(), "Resume");
  EXPECT_FLOAT_EQ(b->custom_minimum_size.x, 60.0f);  // the text fits the layout's width
  settings().set_language("es");
  EXPECT_EQ(b->get_label()->get_text(), "Reanudar la partida");
  // The expected width is measured in the label's own font, plus 10 for the margins. The long
  // Spanish text no longer fits in 60, so the minimum width grows.
  const float wide = engine::measure_text(*b->get_label()->get_theme_font(), "Reanudar la partida").x;
  EXPECT_FLOAT_EQ(b->custom_minimum_size.x, wide + 10.0f);

  // The screen's font for the language may come after the text: the next frame
  // measures the text again in it.
  root->theme->set_default_font(ui_font(UiFontSize::SMALL, "es"));
  step();
  const float narrow = engine::measure_text(*b->get_label()->get_theme_font(), "Reanudar la partida").x;
  EXPECT_LT(narrow, wide);
  EXPECT_FLOAT_EQ(b->custom_minimum_size.x, narrow + 10.0f);
  // The settings are global, so the language is put back for the tests that follow.
  settings().set_language("en");
}

TEST_F(BookButtonTest, TheFocusSoundMarksMovesInsideOneContainer) {
  auto* menu = root->add_child(std::make_unique<BookButtonContainer>("menu"));
  menu->set_position({0, 0});
  menu->set_size({60, 60});
  BookButton* first = button_at(*menu, {}, "first");
  BookButton* second = button_at(*menu, {}, "second");
  auto* other = root->add_child(std::make_unique<BookButtonContainer>("other"));
  other->set_position({100, 0});
  other->set_size({60, 60});
  BookButton* elsewhere = button_at(*other, {}, "elsewhere");
  gui->update_layout();

  struct Step {
    const char* what;
    std::function<void()> act;
    int focus_sounds;
    int press_sounds;
  };
  // The focus sound plays when the keys move focus between two buttons of one container. It stays
  // silent on the first focus, on a mouse click, which plays the press sound instead, and on a
  // move into another container. Both numbers are totals so far, so the steps cannot be reordered.
  const Step steps[] = {
      {"a screen opens on its first button", [&] { first->grab_focus(); }, 0, 0},
      {"the keys move to the next", [&] { key(UiAction::DOWN); }, 1, 0},
      {"and back", [&] { key(UiAction::UP); }, 2, 0},
      {"a click on the second", [&] { click(second->get_global_rect().center()); }, 2, 1},
      {"into another container", [&] { elsewhere->grab_focus(); }, 2, 1},
      {"a click back in the first container", [&] { click(first->get_global_rect().center()); }, 2, 2},
  };
  for (const Step& s : steps) {
    s.act();
    step(2);
    EXPECT_EQ(playing("button_focus"), s.focus_sounds) << s.what;
    EXPECT_EQ(playing("button_pressed"), s.press_sounds) << s.what;
  }
}

TEST_F(BookButtonTest, LevelPipsShowTheLevelReached) {
  auto* entry = root->add_child(std::make_unique<LevelButton>("entry", 4));
  // The level is set by property name, the route generic code uses, and read back through the
  // typed getter.
  entry->set("current_level", 2);
  EXPECT_EQ(entry->get_current_level(), 2);
  for (int i = 0; i < 4; ++i) {
    engine::Node* pip = entry->get_container()->get_child(size_t(i));
    // Pips count from 0, so level 2 lights pips 0 and 1 and leaves 2 and 3 grey.
    const bool reached = i < 2;
    EXPECT_EQ(pip->get_node_as<engine::ui::ColorRect>("bg")->color,
              reached ? *engine::Color::parse("#d8da1a") : *engine::Color::parse("#9b9b9b"))
        << i;
    EXPECT_EQ(pip->get_node_as<engine::ui::TextureRect>("border")->modulate,
              reached ? *engine::Color::parse("#70710b") : *engine::Color::parse("#817d7d"))
        << i;
  }
}

}  // namespace
}  // namespace game::test
