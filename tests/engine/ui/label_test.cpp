/*
 * Checks a label's measured size, its response to a theme change and the placing of text in its
 * rect. The expected sizes rest on a fixed-width font, so each is characters times glyph width by
 * lines times line height. One label is reused across the cases of a table, which is why each case
 * sets all the properties it depends on.
 */
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// Spleen 6x12: 6 pixels a character, 12 a line.
TEST(Label, MeasuresTheShownTextNotTheMarkup) {
  UiFixture f;
  auto* label = f.add(std::make_unique<Label>("l"));
  struct Case {
    const char* text;
    bool uppercase;
    bool autowrap;
    float wrap_width;
    Vec2 size;
  };
  // Colour tags count for nothing: "nested tags" is 11 characters, 66 pixels. The widest line sets
  // the width, so "two\nlines" is 5 * 6 = 30. When wrapping at 60, "three four" fits exactly, and
  // the width is reported as 0 because the text can adapt. Empty text still takes one line.
  const Case cases[] = {
      {"+10 HP", false, false, 0, {36, 12}},
      {"[color=green]+10[/color] HP", false, false, 0, {36, 12}},
      {"[color=#ff0000]nested [color=white]tags[/color][/color]", false, false, 0, {66, 12}},
      {"[unknown]x", false, false, 0, {60, 12}},  // not a colour tag: shown as typed
      {"two\nlines", false, false, 0, {30, 24}},
      {"straße", true, false, 0, {36, 12}},              // upper-cased, one code point each
      {"one two three four", false, true, 60, {0, 24}},  // "one two" / "three four"
      {"", false, false, 0, {0, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    label->set_text(c.text);
    label->uppercase = c.uppercase;
    label->autowrap = c.autowrap;
    label->custom_minimum_size = {c.wrap_width, 0};
    EXPECT_EQ(label->get_minimum_size(), c.size);
  }
}

TEST(Label, TakesANewThemeFontAtOnceAndItsContainersFollow) {
  UiFixture f;
  auto* box = f.add(std::make_unique<VBoxContainer>());
  auto* label = box->add_child(std::make_unique<Label>("l", "[color=red]LEVEL[/color] 3"));
  f.layout();
  // The shown text "LEVEL 3" has 7 characters: 7 * 6 = 42.
  EXPECT_EQ(box->get_size(), (Vec2{42, 12}));
  // The screens switch the default font when the language changes.
  auto big = std::make_shared<const FontStack>(
      FontStack{Font::load(GAME_SOURCE_DIR "/assets/fonts/spleen_8x16.json")});
  // The theme is set on the box alone; the label picks up the font from its parent, and 7 * 8 = 56
  // widens both.
  box->theme = std::make_shared<Theme>();
  box->theme->set_default_font(big);
  f.layout();
  EXPECT_EQ(label->get_size(), (Vec2{56, 16}));
  EXPECT_EQ(box->get_size(), (Vec2{56, 16}));
}

TEST(Label, AlignsItsTextInItsRect) {
  UiFixture f;
  auto* label = f.add(std::make_unique<Label>("l", "abcd"));  // 24x12
  label->set_size({100, 40});
  struct Case {
    TextAlign h;
    VerticalAlign v;
    Vec2 origin;
  };
  // The spare room is 100 - 24 = 76 by 40 - 12 = 28; centring takes half of each, 38 and 14.
  const Case cases[] = {{TextAlign::LEFT, VerticalAlign::TOP, {0, 0}},
                        {TextAlign::CENTER, VerticalAlign::CENTER, {38, 14}},
                        {TextAlign::RIGHT, VerticalAlign::BOTTOM, {76, 28}}};
  for (const Case& c : cases) {
    label->horizontal_alignment = c.h;
    label->vertical_alignment = c.v;
    EXPECT_EQ(label->get_text_origin(), c.origin);
  }
}

}  // namespace
}  // namespace engine::ui
