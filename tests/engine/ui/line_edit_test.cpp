/*
 * Checks text editing in a single-line field: caret moves, selection, clipboard, length limit,
 * read-only state and the pointer. The fixture focuses the field and records its two signals, so
 * tests send keys and typed text through the Gui and then compare text, caret and signals. Caret
 * columns count letters, not UTF-8 bytes. Key events and typed text arrive separately, and a
 * printable key inserts nothing until its text follows.
 */
#include "engine/ui/line_edit.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

struct Field : UiFixture {
  LineEdit* edit;
  std::vector<std::string> changes;
  std::vector<std::string> entered;

  Field() {
    edit = add(std::make_unique<LineEdit>("input"));
    edit->set_position({10, 10});
    edit->set_size({200, 16});
    edit->text_changed.connect([this](const std::string& t) { changes.push_back(t); });
    edit->text_entered.connect([this](const std::string& t) { entered.push_back(t); });
    layout();
    // Keys and typed text go to the focus owner, so without this the field would receive none.
    edit->grab_focus();
  }
};

TEST(LineEdit, EditsWithCaretMoves) {
  Field f;
  f.edit->set_text("héllo wörld");
  // set_text leaves the caret at the end: 11 letters, though the string takes 13 bytes.
  EXPECT_EQ(f.edit->get_caret_column(), 11u);
  // Builds a step's action without running it. The key and modifiers are copied because the action
  // runs after this call has returned; the field is held by reference.
  const auto key = [&f](int k, bool shift = false, bool ctrl = false) {
    return [=, &f] { f.key(k, shift, ctrl); };
  };
  const auto type = [&f](const char* t) { return [=, &f] { f.type(t); }; };

  struct Step {
    const char* name;
    std::function<void()> act;
    const char* text;
    size_t caret;
    const char* selected;
  };
  // The steps run in order on one field, so each starts from the text, caret, selection and
  // clipboard that the one before left. Inserting or reordering a step changes what the later ones
  // must expect.
  const std::vector<Step> steps = {
      {"left", key(SDLK_LEFT), "héllo wörld", 10, ""},
      {"word left", key(SDLK_LEFT, false, true), "héllo wörld", 6, ""},
      {"word left again", key(SDLK_LEFT, false, true), "héllo wörld", 0, ""},
      {"word right", key(SDLK_RIGHT, false, true), "héllo wörld", 5, ""},
      {"select left", key(SDLK_LEFT, true), "héllo wörld", 4, "o"},
      {"select left more", key(SDLK_LEFT, true), "héllo wörld", 3, "lo"},
      {"typing replaces the selection", type("p!"), "hélp! wörld", 5, ""},
      {"home", key(SDLK_HOME), "hélp! wörld", 0, ""},
      {"right over a two-byte letter",
       [&] {
         f.key(SDLK_RIGHT);
         f.key(SDLK_RIGHT);
       },
       "hélp! wörld", 2, ""},
      {"backspace takes the whole letter", key(SDLK_BACKSPACE), "hlp! wörld", 1, ""},
      {"delete", key(SDLK_DELETE), "hp! wörld", 1, ""},
      {"end", key(SDLK_END), "hp! wörld", 9, ""},
      {"word backspace", key(SDLK_BACKSPACE, false, true), "hp! ", 4, ""},
      {"right at the end stays", key(SDLK_RIGHT), "hp! ", 4, ""},
      {"delete at the end does nothing", key(SDLK_DELETE), "hp! ", 4, ""},
      {"select all", key(SDLK_a, false, true), "hp! ", 4, "hp! "},
      {"cut", key(SDLK_x, false, true), "", 0, ""},
      {"paste twice",
       [&] {
         f.key(SDLK_v, false, true);
         f.key(SDLK_v, false, true);
       },
       "hp! hp! ", 8, ""},
      {"left ends a selection at its start",
       [&] {
         // Shift+Home selects from column 8 back to 0; a plain Left then drops the selection and
         // puts the caret at its start.
         f.key(SDLK_HOME, true);
         f.key(SDLK_LEFT);
       },
       "hp! hp! ", 0, ""},
      {"control characters are not typed", type("a\tb\n"), "abhp! hp! ", 2, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    EXPECT_EQ(f.edit->get_text(), s.text);
    EXPECT_EQ(f.edit->get_caret_column(), s.caret);
    EXPECT_EQ(f.edit->get_selected_text(), s.selected);
  }
  // Caret moves never count as changes; each edit counts once.
  EXPECT_EQ(f.changes.size(), 8u);
  // The eight changes are the typed "p!", backspace, delete, word backspace, cut, two pastes and
  // the last typing. The first entry shows that set_text signalled nothing.
  EXPECT_EQ(f.changes.front(), "hélp! wörld");
}

TEST(LineEdit, KeepsToTheLengthLimitAndTellsEnter) {
  Field f;
  f.edit->max_length = 5;
  f.type("añb");
  // Three of five letters are used, so only "cd" fits and the rest is dropped. The limit counts
  // letters: "añbcd" is six bytes.
  f.type("cdef");
  EXPECT_EQ(f.edit->get_text(), "añbcd");
  // Selects "ñb", columns 1 up to but not including 3.
  f.edit->select(1, 3);
  f.type("xyz");  // two freed, two typed
  EXPECT_EQ(f.edit->get_text(), "axycd");
  EXPECT_TRUE(f.key(SDLK_RETURN));
  EXPECT_EQ(f.entered, std::vector<std::string>{"axycd"});
}

TEST(LineEdit, TypingKeysStayInTheFieldButNavigationGoesOn) {
  Field f;
  EXPECT_TRUE(f.key(SDLK_SPACE));  // also "ui_accept" elsewhere: here it types
  EXPECT_TRUE(f.type(" "));
  EXPECT_EQ(f.edit->get_text(), " ");
  // A read-only field ignores both typed text and Backspace but keeps its content.
  f.edit->editable = false;
  f.type("x");
  f.key(SDLK_BACKSPACE);
  EXPECT_EQ(f.edit->get_text(), " ");
  UiEvent down = UiEvent::key_event(SDLK_DOWN, true, uint32_t(UiAction::DOWN));
  EXPECT_TRUE(f.gui->input(down));  // navigation (nowhere to go) rather than the field
}

TEST(LineEdit, PointerPlacesTheCaretAndDragSelects) {
  Field f;
  f.edit->set_text("abcdef");
  const Vec2 origin = f.edit->get_global_position() + Vec2{3, 8};          // inside the 3-pixel margin
  f.gui->input(UiEvent::mouse_button(origin + Vec2{6 * 2 + 1, 0}, true));  // glyphs are 6 wide
  EXPECT_EQ(f.edit->get_caret_column(), 2u);
  // A point goes to the nearest gap between letters: 13 / 6 is about 2.2, column 2, and 29 / 6 is
  // about 4.8, column 5. The drag therefore selects columns 2 to 5.
  f.gui->input(UiEvent::mouse_motion(origin + Vec2{6 * 5 - 1, 0}));
  f.gui->input(UiEvent::mouse_button(origin + Vec2{6 * 5 - 1, 0}, false));
  EXPECT_EQ(f.edit->get_selected_text(), "cde");
}

}  // namespace
}  // namespace engine::ui
