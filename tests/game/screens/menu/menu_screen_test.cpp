/*
 * Drives the menu as a player would and checks what it shows, what it writes and which scene
 * follows. Most tests put slots into the save store, open the menu scene, press buttons directly
 * or push input events, and step the tree so that events and scene changes take effect. Results
 * are read from the popups, the focus, the session in global() and the save store. The last test
 * does without the fixture and starts the whole program with various options to see which scene
 * comes first.
 */
#include "src/screens/menu/menu_screen.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "engine/io/atomic_file.h"
#include "engine/io/user_dir.h"
#include "engine/ui/gui.h"
#include "src/core/global.h"
#include "src/core/settings.h"
#include "src/core/toast_node.h"
#include "src/main/game_run.h"
#include "src/main/main.h"
#include "src/screens/menu/continue_popup.h"
#include "src/screens/menu/new_game_popup.h"
#include "src/screens/menu/slot_line.h"
#include "src/screens/menu/slot_popup.h"
#include "tests/game/screens/menu/menu_fixture.h"

namespace game::test {
namespace {

class MenuScreenTest : public MenuFixture {
 protected:
  // A save slot with just the fields the menu shows. The wave index counts from 0, so index 4
  // reads as wave 5; the time is in seconds.
  static engine::Value slot(int difficulty, int level, int wave_index, int seconds) {
    return {{"game", {{"difficulty", difficulty}, {"wave_index", wave_index}, {"time_ellapsed", seconds}}},
            {"player", {{"level", level}}}};
  }
  // Null while the current scene is not the game, which lets a test ask whether the run has been
  // entered.
  const Main* game_scene() const { return dynamic_cast<const Main*>(tree.get_current_scene()); }
};

TEST_F(MenuScreenTest, OpensWithThePlayButtonFocusedAndContinueOnlyWithASave) {
  MenuScreen* menu = open_menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->get_button("play_button")->has_focus());
  // With no save there is nothing to continue, so the button is hidden and not merely disabled.
  EXPECT_FALSE(menu->get_button("continue_button")->visible);
  EXPECT_EQ(menu->get_version_label()->get_text(), "v0.1.0");
  // Toasts go wherever global() points, so the menu has to register its own container when it
  // opens.
  EXPECT_EQ(global().hud_toast_container.get(), menu->get_node("front_layer/toast_container"));
  // The developer build places the editor right after the settings.
  EXPECT_EQ(menu->get_button_container()->get_node("editor_button")->get_index(),
            menu->get_button("settings_button")->get_index() + 1);

  // Down skips the hidden continue button.
  input.push_event(engine::InputEvent::key(SDLK_DOWN, true));
  // A pushed event has its effect during a frame, so the focus is looked at only after a step.
  step();
  EXPECT_TRUE(menu->get_button("records_button")->has_focus());

  // The menu is opened again after the save, so this looks at a new scene reading the changed
  // slots.
  save_slot(0, slot(1, 3, 2, 90));
  menu = open_menu();
  EXPECT_TRUE(menu->get_button("continue_button")->visible);
  // The joypad's pad moves the focus too.
  input.push_event(engine::InputEvent::joypad_button(0, engine::JOY_BUTTON_DPAD_DOWN, true));
  step();
  // The same move down from the play button now stops at continue, which was passed over while
  // hidden.
  EXPECT_TRUE(menu->get_button("continue_button")->has_focus());
}

TEST_F(MenuScreenTest, SaveFileTroubleIsToldOnScreenInThePlayersLanguage) {
  const auto last_toast = [&] {
    step();  // toasts join the container at the end of the frame
    engine::Node* container = global().hud_toast_container.get();
    EXPECT_GT(container->get_child_count(), 0u);
    // The last child is the newest toast, so earlier ones still on screen do not matter.
    return dynamic_cast<ToastNode*>(container->get_child(container->get_child_count() - 1));
  };
  engine::ErrorCapture errors;
  // Written before the menu opens, so the trouble is already there when the menu looks for saves.
  ASSERT_TRUE(engine::write_file_atomic(Persistent::file_path(), "damaged"));
  MenuScreen* menu = open_menu();
  EXPECT_FALSE(menu->get_button("continue_button")->visible);
  const ToastNode* unreadable = last_toast();
  ASSERT_NE(unreadable, nullptr);
  EXPECT_EQ(unreadable->type, ToastNode::TYPE_ERROR);
  EXPECT_EQ(unreadable->text, engine::tr(Persistent::SAVE_UNREADABLE));
  // The constant is a translation key. Seeing the key itself on screen would mean that the
  // language has no text for it.
  EXPECT_NE(unreadable->text, Persistent::SAVE_UNREADABLE);

  std::filesystem::create_directories(Persistent::file_path() / "blocked");  // a write cannot replace it
  // Resetting the slot writes the save file, which now meets a folder that is not empty. Making
  // that folder also relied on the damaged file having left this path, since create_directories
  // throws where a regular file stands.
  global().reset_current_slot();
  const ToastNode* failed = last_toast();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->text, engine::tr(Persistent::SAVE_FAILED));
}

TEST_F(MenuScreenTest, SlotLinesShowDifficultyLevelWaveAndTime) {
  // The first case is a full slot: difficulty 2 is Hard, index 4 is wave 5 and 75 s is 01:15.
  // Without a game part the line falls back to Normal, wave 1 and no time. An unknown difficulty
  // such as 9 gives an empty name, and a missing level leaves the word alone.
  const struct {
    engine::Value slot;
    std::array<std::string, 4> texts;
  } cases[] = {
      {slot(2, 7, 4, 75), {"Hard", "Level 7", "Wave 5", "01:15"}},
      {{{"player", {{"level", 1}}}}, {"Normal", "Level 1", "Wave 1", "00:00"}},
      {{{"game", {{"difficulty", 9}}}}, {"", "Level ", "Wave 1", "00:00"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SlotLine::texts(c.slot), c.texts) << c.slot.dump();
  // Slots are counted from 0 in code and from 1 on screen.
  EXPECT_EQ(SlotLine::empty_text(3), "Empty slot 4");
  settings().set_language("es");
  EXPECT_EQ(SlotLine::empty_text(0), "Ranura vacía 1");
  settings().set_language("en");
}

TEST_F(MenuScreenTest, ASlotLineTooWideForOneRowTakesTwo) {
  const engine::Value long_run = slot(2, 38, 19, 4321);
  // The same run fits one row in English but needs two in Russian and Japanese.
  for (const auto& [language, rows] : {std::pair{"en", 1u}, std::pair{"ru", 2u}, std::pair{"ja", 2u}}) {
    settings().set_language(language);
    SlotLine line(long_run, engine::Color(1, 1, 1), SlotPopup::SLOT_WIDTH);
    EXPECT_EQ(line.get_node("rows")->get_child_count(), rows) << language;
    // Whatever the number of rows, the line must not ask for more than the slot's width, or it
    // would push the popup wider.
    EXPECT_LE(line.get_combined_minimum_size().x, SlotPopup::SLOT_WIDTH) << language;
  }
  settings().set_language("en");
}

TEST_F(MenuScreenTest, NewGameChoosesTheFirstEmptySlotAndKeepsTheDifficulty) {
  // The first free slot is taken: none used gives 0, and 0 and 2 used gives 1. With all four used
  // the choice falls back to 0, a slot that holds a run.
  const struct {
    std::vector<int> used;
    int chosen;
  } cases[] = {{{}, 0}, {{0, 2}, 1}, {{0, 1, 2, 3}, 0}};
  for (const auto& c : cases) {
    // The store keeps its slots from one case to the next, so it is emptied first.
    persistent().data = Persistent::empty_data();
    for (int index : c.used) save_slot(index, slot(0, 2, 1, 10));
    MenuScreen* menu = open_menu();
    NewGamePopup* popup = menu->get_new_game_popup();
    popup->open();
    ASSERT_EQ(popup->selected_slot, c.chosen);
    for (int index = 0; index < SlotPopup::slot_size; ++index) {
      // Exactly one slot button may be down, the chosen one.
      EXPECT_EQ(popup->get_slot_button(index)->is_pressed(), index == c.chosen);
    }
    // Difficulty 1 is the one selected at first, and the focus starts on it.
    EXPECT_TRUE(popup->get_difficulty_button(1)->has_focus());
  }

  // All four slots are still taken from the last case, so slot 0 is the chosen one here too.
  NewGamePopup* popup = open_menu()->get_new_game_popup();
  popup->open();
  // Enter on the difficulty already chosen moves on to the slots, then to start.
  input.push_event(engine::InputEvent::key(SDLK_RETURN, true));
  step();
  EXPECT_EQ(popup->selected_difficulty, 1);
  EXPECT_TRUE(popup->get_slot_button(0)->has_focus());
  // The key is let go between presses, so the next Enter counts as a new press and not as one
  // still held.
  input.push_event(engine::InputEvent::key(SDLK_RETURN, false));
  step();
  input.push_event(engine::InputEvent::key(SDLK_RETURN, true));
  step();
  EXPECT_TRUE(popup->get_new_game_button()->has_focus());
  // Enter on the slot already chosen moves on without switching it off.
  EXPECT_TRUE(popup->get_slot_button(0)->is_pressed());
  input.push_event(engine::InputEvent::key(SDLK_RETURN, false));
  step();

  popup->get_difficulty_button(2)->press();
  EXPECT_EQ(popup->selected_difficulty, 2);
  EXPECT_TRUE(popup->get_slot_button(0)->has_focus());
  // The popup is closed and opened again to see that hard, not the initial difficulty, is still
  // selected.
  popup->_on_back_button_pressed();
  popup->open();
  EXPECT_TRUE(popup->get_difficulty_button(2)->is_pressed());
  EXPECT_FALSE(popup->get_difficulty_button(1)->is_pressed());
}

TEST_F(MenuScreenTest, StartingANewGameWritesTheSlotAndEntersTheRun) {
  // The slot holds a run at level 9 and wave index 6, values that must be gone after the new game.
  save_slot(1, slot(0, 9, 6, 500));
  NewGamePopup* popup = open_menu()->get_new_game_popup();
  popup->open();
  popup->get_slot_button(1)->press();
  EXPECT_TRUE(popup->get_new_game_button()->has_focus());
  popup->get_difficulty_button(2)->press();
  popup->get_new_game_button()->press();

  // Checked without a step in between: the press itself has to set the session and the slot.
  EXPECT_EQ(global().session.difficulty, DIFFICULTIES::HARD);
  EXPECT_FALSE(global().session.use_persistent_data);
  EXPECT_EQ(persistent().current_slot_index, 1);
  // The slot that held a run is written afresh, on disk too.
  Persistent reread;
  // A second store loads the file, so values that exist only in memory cannot satisfy the checks
  // below.
  ASSERT_TRUE(reread.load_data());
  reread.set_current_slot(1);
  EXPECT_EQ(reread.get_data("game.difficulty"), int(DIFFICULTIES::HARD));
  EXPECT_EQ(reread.get_data("player.level"), 1);
  // A new slot has no wave index yet, and the lookup gives null for it.
  EXPECT_EQ(reread.get_data("game.wave_index"), nullptr);
  // A new run places its map a frame after the game scene starts.
  step(3);
  ASSERT_NE(game_scene(), nullptr);
  ASSERT_EQ(game_scene()->map_container->get_child_count(), 1u);
  EXPECT_EQ(game_scene()->map_container->get_child(0)->get_name(), "map_3");
}

TEST_F(MenuScreenTest, ARunGoesBackToTheMenuAndAnotherStarts) {
  for (int round = 0; round < 2; ++round) {
    // The second round finds slot 0 taken by the first, so its game goes to slot 1.
    NewGamePopup* popup = open_menu()->get_new_game_popup();
    popup->open();
    popup->get_new_game_button()->press();
    // The run gets 90 frames to set itself up and play, so leaving it also takes down a scene in
    // full use.
    step(90);
    ASSERT_NE(game_scene(), nullptr) << round;
    global().change_scene(Global::menu_screen_scene);
    step();
    ASSERT_NE(dynamic_cast<MenuScreen*>(tree.get_current_scene()), nullptr) << round;
    // Toasts show on the menu again.
    EXPECT_EQ(global().hud_toast_container.get(),
              tree.get_current_scene()->get_node("front_layer/toast_container"));
  }
  // Two new games took the first two empty slots.
  EXPECT_FALSE(persistent().get_slot_data(0).is_null());
  EXPECT_FALSE(persistent().get_slot_data(1).is_null());
}

TEST_F(MenuScreenTest, TheMenuThemeLoopsUntilARunStarts) {
  // Created before the menu opens, so that the music has a server to play on.
  engine::AudioServer audio;  // no device: the mixer runs only when asked
  MenuScreen* menu = open_menu();
  engine::AudioPlayer& music = *menu->get_music_player();
  ASSERT_TRUE(music.get_stream());
  EXPECT_GT(music.get_stream()->get_length(), 20.0);
  EXPECT_TRUE(music.is_playing());
  EXPECT_TRUE(music.get_loop());
  EXPECT_EQ(music.get_bus(), "Music");
  // Holding the stream keeps it alive after the menu is gone. The comparison at the end is between
  // addresses, and a freed one could be used again for the run's theme.
  const std::shared_ptr<const engine::AudioStream> menu_theme = music.get_stream();

  NewGamePopup* popup = menu->get_new_game_popup();
  popup->open();
  popup->get_new_game_button()->press();
  step(90);
  ASSERT_NE(game_scene(), nullptr);
  EXPECT_NE(game_scene()->music_player->get_stream(), menu_theme) << "the run has its own theme";
}

TEST_F(MenuScreenTest, ContinueListsSavedSlotsOnlyAndRestoresTheChosenOne) {
  save_slot(0, slot(0, 2, 1, 10));
  save_slot(2, slot(2, 4, 3, 200));
  MenuScreen* menu = open_menu();
  ContinuePopup* popup = menu->get_continue_popup();
  menu->get_button("continue_button")->press();
  ASSERT_TRUE(popup->visible);
  EXPECT_EQ(popup->get_slots_controls()->get_child_count(), 2u);
  // Buttons are asked for by slot number and not by place in the list: slot 1 is empty and has
  // none, while slot 2 is found although it stands second.
  EXPECT_EQ(popup->get_slot_button(1), nullptr);
  EXPECT_TRUE(popup->get_slot_button(0)->has_focus());

  popup->get_slot_button(2)->press();
  // Set by the press and read by the game scene when it starts. It is cleared by then, as the
  // check after the step shows, so a later new game does not restore a slot by mistake.
  EXPECT_TRUE(global().session.use_persistent_data);
  EXPECT_EQ(persistent().current_slot_index, 2);
  step();
  ASSERT_NE(game_scene(), nullptr);
  // The run took its difficulty from the slot.
  EXPECT_EQ(global().session.difficulty, DIFFICULTIES::HARD);
  EXPECT_FALSE(global().session.use_persistent_data);
}

TEST_F(MenuScreenTest, ContinueWithOneSavedSlotStartsItAtOnce) {
  // The last slot is used, so starting slot 0 by default would be noticed.
  save_slot(3, slot(0, 5, 2, 60));
  MenuScreen* menu = open_menu();
  menu->get_button("continue_button")->press();
  // With a single save there is nothing to choose, so the list stays closed.
  EXPECT_FALSE(menu->get_continue_popup()->visible);
  EXPECT_TRUE(global().session.use_persistent_data);
  EXPECT_EQ(persistent().current_slot_index, 3);
  step();
  EXPECT_NE(game_scene(), nullptr);
}

TEST_F(MenuScreenTest, TheJoypadTouchedBecomesThePlayers) {
  open_menu();
  input.push_event(engine::InputEvent::joypad_button(2, engine::JOY_BUTTON_A, true));
  step();
  EXPECT_EQ(global().session.controller_device, 2);
  // The device must reach the platform as well as the session.
  EXPECT_EQ(platform.bound_device, 2);
}

TEST_F(MenuScreenTest, TheViewDriftsTowardThePointerInsideTheMap) {
  MenuScreen* menu = open_menu();
  engine::Camera2D* camera = menu->get_camera();
  const engine::Vec2 start = camera->get_global_position();
  // The pointer at the right edge, level with the middle of the screen.
  input.push_event(engine::InputEvent::mouse_motion({470.0f, 135.0f}, {}));
  step(60);
  const engine::Vec2 moved = camera->get_global_position() - start;
  // The pointer is off centre only sideways, so 60 frames move the view by about 12 to the right
  // and not up or down.
  EXPECT_NEAR(moved.x, 12.0f, 0.5f);
  EXPECT_NEAR(moved.y, 0.0f, 0.5f);
  // Against the limits the view stops; the camera does not run on past it.
  step(60 * 120);
  // The screen centre is held inside the limits. If the camera's own position ran on past them,
  // the two would differ, and the view would lag when the pointer came back. At the pace seen
  // above, 7200 frames would carry it some 1440 further.
  EXPECT_EQ(camera->get_global_position(), camera->get_screen_center());
  EXPECT_LE(camera->get_view_rect().end().x, float(camera->limit_right));
}

// The program opens on the menu unless its options ask for a run or a scene.
TEST(MenuFirstSceneTest, TheProgramOpensOnTheMenuWhenNoRunIsAsked) {
  // Asking for a difficulty, a slot or a bot is enough to ask for a run; a scene named outright is
  // opened as given.
  const struct {
    std::vector<std::string> args;
    const char* scene;
  } cases[] = {
      {{}, "menu_screen"},         {{"--difficulty", "hard"}, "main"}, {{"--slot", "2"}, "main"},
      {{"--bot", "idle"}, "main"}, {{"--scene", "src/main"}, "main"},
  };
  // This test has no fixture, so it tells the texture store where the game's files are itself.
  engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
  for (const auto& c : cases) {
    // Each case gets its own folder, tree and input, so nothing saved or left standing by one
    // start can influence the next.
    engine::test::TempDir dir;
    engine::SceneTree tree;
    engine::Input input;
    input.attach(tree);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--headless", "--user-dir", dir.path().string()});
    {
      // The inner block destroys the run while the tree, the input and the folder it works with
      // still exist.
      GameRun run(tree, input, *parse_command_line(args).options, false);
      std::string error;
      ASSERT_TRUE(run.start(error)) << error;
      EXPECT_EQ(tree.get_current_scene()->get_name(), c.scene);
    }
    engine::set_user_data_dir_override("");
  }
}

}  // namespace
}  // namespace game::test
