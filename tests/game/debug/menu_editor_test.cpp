/*
 * Checks that the menu gives access to the wave editor and the debug console. Both popups are
 * fetched by name from the opened menu; the editor is then opened by its button and the console by
 * a pushed backslash key.
 */
#if GAME_DEVELOPER_BUILD

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "src/debug/popup/debug_console/debug_console_popup.h"
#include "src/debug/popup/editor/editor_popup.h"
#include "src/systems/mob/waves_data.h"
#include "tests/game/screens/menu/menu_fixture.h"

namespace game::test {
namespace {

class MenuEditorTest : public MenuFixture {};

TEST_F(MenuEditorTest, TheMenusEditorButtonOpensTheWaveEditorOnThePlanFile) {
  MenuScreen* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  auto* editor = dynamic_cast<EditorPopup*>(menu->get_popup("editor_popup"));
  ASSERT_NE(editor, nullptr);
  menu->get_button("editor_button")->press();
  step();
  EXPECT_TRUE(editor->is_visible_in_tree());
  // No path is set on the editor here, so its rows must match the plan that load() reads by
  // default.
  EXPECT_EQ(editor->waves(), WavesData::load());
  EXPECT_FALSE(editor->row_data.empty());
}

TEST_F(MenuEditorTest, BackslashOpensTheConsoleOnTheMenuAndClosesIt) {
  MenuScreen* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  auto* console = dynamic_cast<DebugConsolePopup*>(menu->get_popup("debug_console_popup"));
  ASSERT_NE(console, nullptr);
  // The same key press runs twice: the first opens the console and pauses, the second closes it
  // and unpauses. Neither may type a backslash into the input.
  for (bool shown_after : {true, false}) {
    input.push_event(engine::InputEvent::key(SDLK_BACKSLASH, true));
    input.push_event(engine::InputEvent::text_input("\\"));
    input.push_event(engine::InputEvent::key(SDLK_BACKSLASH, false));
    step();
    EXPECT_EQ(console->is_visible_in_tree(), shown_after);
    EXPECT_EQ(tree.is_paused(), shown_after);
    EXPECT_EQ(console->get_input()->get_text(), "");
  }
}

}  // namespace
}  // namespace game::test

#endif
