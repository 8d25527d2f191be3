/*
 * Drives a TextEdit the way a player does, with keys, shortcuts and typed text sent through the
 * Gui, and checks the caret, the text, the selection and the folds after them. Editor supplies a
 * focused control and counts its text_changed signals. Most tests are sequences on one editor, so
 * a step depends on the state the former ones left. The JSON colouring is the exception: it calls
 * the line highlighter directly, without a control.
 */
#include "engine/ui/text_edit.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/json_syntax.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

struct Editor : UiFixture {
  TextEdit* edit;
  int changes = 0;

  Editor() {
    edit = add(std::make_unique<TextEdit>("json"));
    edit->set_position({10, 10});
    edit->set_size({300, 100});
    edit->text_changed.connect([this] { ++changes; });
    layout();
    // Keys and text are sent to the Gui without naming a control, so the editor has to hold the
    // focus before a test starts.
    edit->grab_focus();
  }
};

TEST(TextEdit, EditsAcrossLines) {
  Editor e;
  e.edit->set_text("{\n\t\"id\": \"bat\",\n\t\"size\": 12\n}");
  const auto key = [&e](int k, bool shift = false, bool ctrl = false) {
    // The key and its modifiers are copied, because the action runs later, in the loop, when the
    // parameters of this call are gone; the editor outlives the list and is taken by reference.
    return [=, &e] { e.key(k, shift, ctrl); };
  };
  struct Step {
    const char* name;
    std::function<void()> act;
    int line;
    size_t column;
    const char* text;
  };
  const char* original = "{\n\t\"id\": \"bat\",\n\t\"size\": 12\n}";
  const std::vector<Step> steps = {
      {"down", key(SDLK_DOWN), 1, 0, original},
      {"end", key(SDLK_END), 1, 13, original},
      {"down keeps the column where it can", key(SDLK_DOWN), 2, 11, original},
      {"down to a short line goes to its end", key(SDLK_DOWN), 3, 1, original},
      {"right at the end of the text stays", key(SDLK_RIGHT), 3, 1, original},
      {"left wraps to the line above",
       [&] {
         e.key(SDLK_HOME);
         e.key(SDLK_LEFT);
       },
       2, 11, original},
      {"enter keeps the indentation", key(SDLK_RETURN), 3, 1, "{\n\t\"id\": \"bat\",\n\t\"size\": 12\n\t\n}"},
      {"typing", [&] { e.type("\"hp\": 3"); }, 3, 8, "{\n\t\"id\": \"bat\",\n\t\"size\": 12\n\t\"hp\": 3\n}"},
      {"backspace at a line start joins the lines",
       [&] {
         // Home goes to column 0, before the tab, so the backspace removes the line break and the
         // tab ends up in the middle of the joined line.
         e.key(SDLK_HOME);
         e.key(SDLK_BACKSPACE);
       },
       2, 11, "{\n\t\"id\": \"bat\",\n\t\"size\": 12\t\"hp\": 3\n}"},
      {"delete takes the next character", key(SDLK_DELETE), 2, 11,
       "{\n\t\"id\": \"bat\",\n\t\"size\": 12\"hp\": 3\n}"},
      {"select to the text's end and delete",
       [&] {
         // Shift with Ctrl+End extends the selection from the caret to the end of the text, so the
         // delete also takes the line break and the closing brace.
         e.key(SDLK_END, true, true);
         e.key(SDLK_DELETE);
       },
       2, 11, "{\n\t\"id\": \"bat\",\n\t\"size\": 12"},
      {"select all and type",
       [&] {
         e.key(SDLK_a, false, true);
         e.type("[]");
       },
       0, 2, "[]"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    EXPECT_EQ(e.edit->get_caret_line(), s.line);
    EXPECT_EQ(e.edit->get_caret_column(), s.column);
    EXPECT_EQ(e.edit->get_text(), s.text);
  }
  // One signal for each editing row: enter, typing, backspace, delete, deleting the selection,
  // typing over it. Caret moves and set_text leave the count alone, and replacing a selection
  // counts once.
  EXPECT_EQ(e.changes, 6);
}

TEST(TextEdit, SelectionSpansLinesAndCopiesAsText) {
  Editor e;
  e.edit->set_text("alpha\nbeta\ngamma");
  e.edit->set_caret(0, 3);
  // Column 3 is kept on both moves, so the selection runs from the "h" of "alpha" to after the
  // "gam" of "gamma".
  e.key(SDLK_DOWN, true);
  e.key(SDLK_DOWN, true);
  EXPECT_EQ(e.edit->get_selected_text(), "ha\nbeta\ngam");
  e.key(SDLK_c, false, true);
  // Without Shift the move drops the selection; otherwise the paste would replace the copied text
  // instead of adding to the end.
  e.key(SDLK_END, false, true);
  e.key(SDLK_v, false, true);
  EXPECT_EQ(e.edit->get_text(), "alpha\nbeta\ngammaha\nbeta\ngam");
  EXPECT_EQ(e.edit->get_caret_line(), 4);
}

TEST(TextEdit, TabAndArrowsStayInTheEditorButEscapeDoesNot) {
  Editor e;
  // The event carries both the key and the focus action, and the editor must take it as a
  // character before the focus can move.
  UiEvent tab = UiEvent::key_event(SDLK_TAB, true, uint32_t(UiAction::FOCUS_NEXT));
  EXPECT_TRUE(e.gui->input(tab));
  EXPECT_EQ(e.edit->get_text(), "\t");
  EXPECT_TRUE(e.edit->has_focus());
  // False means nothing used the key, so Escape is left for whoever handles the input next.
  EXPECT_FALSE(e.gui->input(UiEvent::key_event(SDLK_ESCAPE, true, uint32_t(UiAction::CANCEL))));
}

TEST(TextEdit, JsonColoursKeysStringsNumbersAndWords) {
  std::vector<TextEdit::ColorSpan> spans;
  const JsonColors c;
  highlight_json_line("\t\"id\": \"bat\", \"n\": -1.5e3, \"on\": true}", spans, c);
  struct Expected {
    size_t begin, end;
    Color color;
  };
  // Spans are half-open character ranges, and blanks get none: the tab at 0 and the space at 6 are
  // skipped. A quoted text followed by a colon takes the key colour, any other the string colour.
  const std::vector<Expected> expected = {
      {1, 5, c.key},   {5, 6, c.punctuation},   {7, 12, c.string},   {12, 13, c.punctuation},
      {14, 17, c.key}, {17, 18, c.punctuation}, {19, 25, c.number},  {25, 26, c.punctuation},
      {27, 31, c.key}, {31, 32, c.punctuation}, {33, 37, c.keyword}, {37, 38, c.punctuation},
  };
  // Must stop the test on a mismatch, since the loop indexes both lists by the same number.
  ASSERT_EQ(spans.size(), expected.size());
  for (size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].begin, expected[i].begin) << i;
    EXPECT_EQ(spans[i].end, expected[i].end) << i;
    EXPECT_EQ(spans[i].color, expected[i].color) << i;
  }
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST(TextEdit, FoldsBracketBlocks) {
  Editor e;
  e.edit->folding = true;
  e.edit->set_text(
      "{\n\t\"id\": \"bat\",\n\t\"data\": {\n\t\t\"size\": 12,\n\t\t\"hp\": \"{\"\n\t},\n\t\"x\": [1, 2]\n}");
  // The last line of the block that opens on this line, or -1 when none does.
  struct Fold {
    int line, end;
  };
  // A bracket inside a string does not count; a block closed on its own line is not one.
  for (Fold f : {Fold{0, 7}, Fold{1, -1}, Fold{2, 5}, Fold{4, -1}, Fold{6, -1}}) {
    EXPECT_EQ(e.edit->get_fold_end(f.line), f.end) << f.line;
  }
  e.edit->toggle_fold(2);
  EXPECT_TRUE(e.edit->is_folded(2));
  for (int l = 3; l <= 5; ++l) EXPECT_TRUE(e.edit->is_line_hidden(l)) << l;

  e.edit->set_caret(1, 0);
  struct Step {
    int key;
    int line;
  };
  // Up and down step over the hidden lines.
  for (Step s : {Step{SDLK_DOWN, 2}, Step{SDLK_DOWN, 6}, Step{SDLK_UP, 2}}) {
    e.key(s.key);
    EXPECT_EQ(e.edit->get_caret_line(), s.line);
  }
  EXPECT_TRUE(e.edit->is_folded(2));
  e.edit->set_caret(4, 0);  // into the fold: it opens
  EXPECT_FALSE(e.edit->is_folded(2));
  e.edit->toggle_fold(0);
  EXPECT_EQ(e.edit->get_caret_line(), 0);  // the caret leaves the hidden lines
  e.type(" ");
  EXPECT_FALSE(e.edit->is_folded(0));  // an edit opens every fold
}

}  // namespace
}  // namespace engine::ui
