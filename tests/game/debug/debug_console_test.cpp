/*
 * Runs the debug console popup inside a started game. Command lines go through run(), which sets
 * the input, executes it and returns what was added to the output; keys, text and clicks are
 * pushed into the input queue and take effect in the step() or press_key() that follows. The
 * checks then look at the game itself, its pause state and the console's history and focus, and at
 * the wave editor opened from the console.
 */
#if GAME_DEVELOPER_BUILD

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "src/components/stats/stats.h"
#include "src/debug/popup/debug_console/debug_console_popup.h"
#include "src/debug/popup/editor/editor_popup.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

class DebugConsoleTest : public PopupFixture {
 protected:
  // The run has to be started first: the console is then added under its HUD, and the player is
  // looked up through the global handle. The closing step lets the new popup enter the frame loop
  // before a test uses it.
  void SetUp() override {
    PopupFixture::SetUp();
    start_run();
    console = hud()->add_child(std::make_unique<DebugConsolePopup>());
    player = Player::of(global().player);
    step();
  }

  // Runs one line and gives what it printed.
  std::string run(const std::string& line) {
    // The length before the call marks where the new text begins, so this works only for lines
    // that append. A command that shortened the output below that length would make substr throw.
    const std::string before = console->get_output()->get_text();
    console->get_input()->set_text(line);
    console->run_line();
    return console->get_output()->get_text().substr(before.size());
  }

  // Not owned here: add_child took the unique_ptr, so the pointer is good only while the node
  // stays in the tree.
  DebugConsolePopup* console = nullptr;
  Player* player = nullptr;
};

TEST_F(DebugConsoleTest, LinesPrintTheirResultsOrErrors) {
  struct Case {
    const char* line;
    const char* printed;
  };
  // All cases run in order on one console, so the state checks after the loop see their combined
  // effect. A missing-argument error names just the arguments that are absent, a surplus argument
  // is dropped from the echo ("set_coins 500 extra" prints "set_coins 500"), and "set_attr
  // strength 12" is the one line that changes strength.
  const Case cases[] = {
      {"set_attr strength", "[color=red]Error:[/color] command set_attr missing args: value\n"},
      {"set_attr", "[color=red]Error:[/color] command set_attr missing args: name, value\n"},
      {"set_attr power 3", "[color=red]Error:[/color] invalid attr: power\n\n"},
      {"set_attr strength 12", "set_attr strength 12\n"},
      {"set_coins 500 extra", "set_coins 500\n"},
      {"set_upgrade_points 7", "set_upgrade_points 7\n"},
      {"set_camera_zoom 1.5", "set_camera_zoom 1.5\n"},
      {"fly away", "[color=red]Error:[/color] invalid command: fly away\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.line), c.printed) << c.line;
  EXPECT_EQ(player->stats->get_raw_value(StatKey::strength), 12.0);
  EXPECT_EQ(player->coins, 500);
  EXPECT_EQ(player->upgrade_points, 7);
  EXPECT_FLOAT_EQ(player->camera_2d->zoom.x, 1.5f);
  EXPECT_FLOAT_EQ(player->camera_2d->zoom.y, 1.5f);

  // A blank line runs nothing and stays.
  console->get_input()->set_text(" 1");
  console->run_line();
  EXPECT_EQ(console->get_input()->get_text(), " 1");
  // Eight cases give eight entries, so lines that ended in an error are recorded as well, while
  // the line above is not.
  EXPECT_EQ(console->history.values.size(), std::size(cases));
}

TEST_F(DebugConsoleTest, HelpListsEveryCommandInTableOrderAndDropsExtraArguments) {
  const std::string help = run("help now");
  EXPECT_TRUE(
      help.starts_with("[color=green]help[/color]: Show help info\n"
                       "[color=green]editor[/color]: open editor\n"));
  EXPECT_TRUE(help.ends_with("[color=green]show_map_bounds[/color]: Show map bounds\n"));
  // Nine newlines are nine lines of help. Unlike the setters, the command prints no echo of
  // itself, so the table starts at the first character.
  EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 9);
}

TEST_F(DebugConsoleTest, DrawAidsSwitchOnAndOffInTheGameScene) {
  EXPECT_EQ(run("show_map_bounds"), "show_map_bounds [color=green]ON[/color]\n");
  // A handle rather than a raw pointer, because the node is freed later in the test and the handle
  // can then be asked whether it is gone.
  engine::Handle<ConsoleCommandHandler> node = console->command_handlers.at("show_map_bounds");
  ASSERT_TRUE(node.get());
  EXPECT_EQ(node->get_parent(), global().game.get());
  EXPECT_EQ(run("show_map_bounds"), "show_map_bounds [color=red]OFF[/color]\n");
  // The removed node is looked for after a frame has passed, not straight after the OFF line.
  step();
  EXPECT_FALSE(node.get());
  EXPECT_TRUE(console->command_handlers.empty());
}

TEST_F(DebugConsoleTest, UpAndDownBrowseTheLinesEnteredAndWrap) {
  console->open();
  press_key(SDLK_DOWN);  // nothing entered yet
  EXPECT_EQ(console->get_input()->get_text(), "");
  for (const char* line : {"a", "b", "c"}) {
    console->get_input()->set_text(line);
    press_key(SDLK_RETURN);
    EXPECT_EQ(console->get_input()->get_text(), "");
  }
  // With three entries the first press shows the newest line, and the fourth wraps from the
  // oldest, "a", back to "c".
  for (const char* shown : {"c", "b", "a", "c"}) {
    press_key(SDLK_UP);
    EXPECT_EQ(console->get_input()->get_text(), shown);
  }
  // Puts the cursor in front of the first entry, so that one step down lands on entry 0, "a".
  console->history.cursor = -1;
  press_key(SDLK_DOWN);
  EXPECT_EQ(console->get_input()->get_text(), "a");
}

TEST_F(DebugConsoleTest, BackslashOpensOverThePausedGameAndClosingGivesBackThePause) {
  // Both starting states matter: hiding the console must bring back the earlier pause state, not
  // simply unpause. Starting from paused, the game is still paused at the end.
  for (bool paused_before : {false, true}) {
    global().set_paused(paused_before);
    input.push_event(engine::InputEvent::key(SDLK_BACKSLASH, true));
    // A real key press delivers a text event along with the key events. The backslash that opens
    // the console must not end up in its input.
    input.push_event(engine::InputEvent::text_input("\\"));
    input.push_event(engine::InputEvent::key(SDLK_BACKSLASH, false));
    step();
    ASSERT_TRUE(console->is_visible_in_tree());
    EXPECT_TRUE(tree.is_paused());
    EXPECT_TRUE(console->get_input()->has_focus());
    EXPECT_EQ(console->get_input()->get_text(), "");
    console->hide();
    EXPECT_EQ(tree.is_paused(), paused_before);
    EXPECT_FALSE(console->get_input()->has_focus());
  }
}

TEST_F(DebugConsoleTest, KeysPressedInTheEditorDoNotReachTheGame) {
  auto* upgrade = screen<engine::ui::Control>("upgrade_popup");
  ASSERT_NE(upgrade, nullptr);
  EditorPopup* editor = console->get_editor_popup();
  // Keeps the test on a path in its own folder, away from the game's plan. The generate press
  // below adds a wave, so that row 0 exists to be clicked.
  editor->plan_path = user_dir.path() / "waves.json";
  console->open();
  editor->open();
  editor->_on_generate_button_pressed();
  step();
  // A click on a row takes the focus from the inputs.
  const engine::Vec2 header =
      editor->row_data.at(0).container->get_global_rect().position + engine::Vec2{200, 10};
  input.push_event(engine::InputEvent::mouse_button(engine::MOUSE_BUTTON_LEFT, true, header));
  input.push_event(engine::InputEvent::mouse_button(engine::MOUSE_BUTTON_LEFT, false, header));
  step();
  EXPECT_TRUE(editor->row_data.at(0).opened);
  // With no input focused, the key could fall through to the game, where the upgrade popup must
  // stay hidden.
  press_key(SDLK_u);
  EXPECT_FALSE(upgrade->is_visible_in_tree());
  // Escape still closes the editor, then the console.
  press_key(SDLK_ESCAPE);
  EXPECT_FALSE(editor->is_visible_in_tree());
  EXPECT_TRUE(console->is_visible_in_tree());
}

TEST_F(DebugConsoleTest, CtrlLEmptiesTheOutput) {
  console->open();
  run("help");
  engine::InputEvent clear = engine::InputEvent::key(SDLK_l, true);
  // The modifier is set by hand, since key() is given only the key and whether it is down.
  clear.modifiers = KMOD_LCTRL;
  input.push_event(clear);
  step();
  EXPECT_EQ(console->get_output()->get_text(), "");
}

TEST_F(DebugConsoleTest, EditorCommandOpensTheWaveEditor) {
  console->get_editor_popup()->plan_path = user_dir.path() / "waves.json";
  console->open();
  EXPECT_EQ(run("editor"), "editor\n");
  EXPECT_TRUE(console->get_editor_popup()->is_visible_in_tree());
}

}  // namespace
}  // namespace game::test

#endif
