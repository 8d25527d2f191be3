/*
 * Checks the records screen against a run history written to disk beforehand. Each test stores its
 * runs or a broken file, opens the menu and then the screen, and compares the bests, the list and
 * the charts with values worked out from the stored numbers. Keys, joypad and pointer go in as
 * input events and take effect when the tree is stepped, with the focus telling where the player
 * stands. The history has to be written before the menu is opened.
 */
#include "src/screens/menu/records_popup.h"

#include <gtest/gtest.h>

#include "engine/i18n/translation.h"
#include "engine/io/atomic_file.h"
#include "engine/ui/gui.h"
#include "src/popup/run_charts/kill_line.h"
#include "src/screens/menu/run_line.h"
#include "tests/game/screens/menu/menu_fixture.h"

namespace game::test {
namespace {

class RecordsPopupTest : public MenuFixture {
 protected:
  // Most fields are derived from the four arguments, so a test can tell from a chart which run it
  // shows. run(1, 2, 60, 14) has level 3, 200 light_ball damage, a kill line of 7 and 14, and a
  // kill step of 31.
  static engine::Value run(int difficulty, int wave, int time, int kills) {
    return {{"date", "2027-01-02 15:3" + std::to_string(wave % 10)},
            {"difficulty", difficulty},
            {"wave", wave},
            {"time", time},
            {"kills", kills},
            {"level", wave + 1},
            {"spell_damage",
             {{"light_ball", 100.0 * wave}, {"ice_ball", 50}, {"fire_ball", 75}, {"cold_bolt", 10}}},
            {"kill_line", {kills / 2, kills}},
            {"kill_step", time / 2 + 1}};
  }
  // Runs go in from oldest to newest, in the order of the list. A failed ASSERT leaves only this
  // helper, not the test.
  void write_history(const std::vector<engine::Value>& runs) {
    RunHistory history;
    for (engine::Value entry : runs) ASSERT_TRUE(history.add(entry));
    ASSERT_TRUE(history.save());
  }
  RecordsPopup* open_records() {
    MenuScreen* menu = open_menu();
    menu->_on_records_button_pressed();
    step();
    return dynamic_cast<RecordsPopup*>(menu->get_popup("records_popup"));
  }
  // Press and release are pushed together and handled in the same step, so no key is left held for
  // the next call.
  void press(SDL_Keycode key) {
    input.push_event(engine::InputEvent::key(key, true));
    input.push_event(engine::InputEvent::key(key, false));
    step();
  }
  engine::ui::Control* focused() const { return gui->get_focus_owner(); }
};

TEST_F(RecordsPopupTest, ListsTheBestsOfEachDifficultyPlayedAndTheRunsNewestFirst) {
  // Two easy runs whose bests lie in different runs: the first has the longer time and more kills,
  // the last the higher wave.
  write_history({run(0, 3, 200, 40), run(2, 1, 60, 5), run(0, 5, 150, 30)});
  RecordsPopup* records = open_records();
  ASSERT_NE(records, nullptr);
  ASSERT_TRUE(records->is_visible_in_tree());
  EXPECT_FALSE(records->get_message()->visible);
  // Easy and hard were played: a heading, then a line for each.
  engine::ui::VBoxContainer* bests = records->get_bests();
  // Normal was not played, so it gets no line: one heading and two difficulties make three
  // children.
  ASSERT_EQ(bests->get_child_count(), 3u);
  const auto text = [&](size_t i) {
    return static_cast<engine::ui::Label*>(bests->get_child(i))->get_text();
  };
  const auto line = [](const char* wave, const char* time, const char* kills) {
    return engine::translations().tr_format("BEST_LINE", {{"wave", wave}, {"time", time}, {"kills", kills}});
  };
  // Each best is taken on its own: wave 5 from the last easy run, 200 s (03:20) and 40 kills from
  // the first.
  EXPECT_EQ(text(1), "[color=#e8d48c]" + engine::tr("EASY") + "[/color] " + line("5", "03:20", "40"));
  EXPECT_EQ(text(2), "[color=#e8d48c]" + engine::tr("HARD") + "[/color] " + line("1", "01:00", "5"));

  BookButtonContainer* buttons = records->get_slots_controls();
  ASSERT_EQ(buttons->get_child_count(), 3u);
  const auto* newest = buttons->get_child(0)->get_node_as<RunLine>("run_line");
  ASSERT_NE(newest, nullptr);
  // The run added last comes first: wave 5, 150 s as 02:30, 30 kills and level 5 + 1 = 6.
  EXPECT_EQ(RunLine::texts(records->get_history().runs()[0])[1],
            engine::translations().tr_format(
                "RUN_LINE", {{"wave", "5"}, {"time", "02:30"}, {"kills", "30"}, {"level", "6"}}));
  // Ordered by damage and cut to three: light_ball 500, fire_ball 75, ice_ball 50. The cold_bolt
  // with 10 is left out.
  EXPECT_EQ(RunLine::top_spells(records->get_history().runs()[0]),
            (std::vector<std::string>{"light_ball", "fire_ball", "ice_ball"}));
}

TEST_F(RecordsPopupTest, KeysJoypadAndPointerOpenARunsChartsAndComeBack) {
  std::vector<engine::Value> runs;
  // Twelve runs, enough to make the list longer than its view, with kills of 7 * i so that each
  // has its own chart.
  for (int i = 1; i <= 12; ++i) runs.push_back(run(1, i, 30 * i, 7 * i));
  write_history(runs);
  RecordsPopup* records = open_records();
  BookButtonContainer* buttons = records->get_slots_controls();
  ASSERT_EQ(focused(), buttons->get_child(0));

  // Down the list by keys, the list scrolling along; Enter shows that run's charts.
  for (int i = 0; i < 10; ++i) press(SDLK_DOWN);
  // Newest first puts i = 12 at child 0, so ten steps down reach child 10, the run with i = 2.
  ASSERT_EQ(focused(), buttons->get_child(10));
  EXPECT_GT(records->get_scroll()->get_v_scroll(), 0.0f);
  const auto* button = static_cast<const engine::ui::Control*>(buttons->get_child(10));
  const engine::Rect2 view = records->get_scroll()->get_global_rect();
  // The merge equals the view only if the button lies wholly inside it, so scrolling must bring
  // the focused line fully into sight.
  EXPECT_EQ(view.merge(button->get_global_rect()), view);
  press(SDLK_RETURN);
  step();
  ASSERT_TRUE(records->get_charts()->is_visible_in_tree());
  // The run with i = 2 has 14 kills, hence the points 7 and 14, and 100 * 2 = 200 for its
  // strongest spell.
  EXPECT_EQ(records->get_charts()->get_kill_line()->get_points(), (std::vector<int>{7, 14}));
  EXPECT_EQ(records->get_charts()->get_bars().front(), std::make_pair(std::string("light_ball"), 200.0));
  // Back (the joypad's B) returns to the list with the run's button focused.
  input.push_event(engine::InputEvent::joypad_button(0, engine::JOY_BUTTON_B, true));
  input.push_event(engine::InputEvent::joypad_button(0, engine::JOY_BUTTON_B, false));
  step();
  EXPECT_TRUE(records->is_visible_in_tree());
  EXPECT_FALSE(records->get_charts()->visible);
  EXPECT_EQ(focused(), buttons->get_child(10));

  // The pointer (and a touch, which reaches the interface as the pointer) opens the first run.
  records->get_scroll()->set_v_scroll(0.0f);
  // Lets the list move back to the top before the button's position is read for the click.
  step();
  const engine::Vec2 at =
      static_cast<engine::ui::Control*>(buttons->get_child(0))->get_global_rect().center();
  input.push_event(engine::InputEvent::mouse_button(engine::MOUSE_BUTTON_LEFT, true, at));
  input.push_event(engine::InputEvent::mouse_button(engine::MOUSE_BUTTON_LEFT, false, at));
  step(2);
  ASSERT_TRUE(records->get_charts()->is_visible_in_tree());
  // Child 0 is the run with i = 12: 84 kills, so 42 and 84. The different points show that the
  // charts were filled again.
  EXPECT_EQ(records->get_charts()->get_kill_line()->get_points(), (std::vector<int>{42, 84}));
  // The first call goes from the charts back to the list, the second closes the screen.
  records->_on_back_button_pressed();
  records->_on_back_button_pressed();
  EXPECT_FALSE(records->is_visible_in_tree());
}

TEST_F(RecordsPopupTest, NoHistoryAndARefusedOneAreSaidAndTheScreenStillOpens) {
  RecordsPopup* records = open_records();
  ASSERT_TRUE(records->is_visible_in_tree());
  EXPECT_EQ(records->get_message()->get_text(), engine::tr("NO_RUNS"));
  // With no run to select, the focus goes to the back button, so the screen can still be left by
  // keys or joypad.
  EXPECT_EQ(focused(), records->get_back_button());
  records->_on_back_button_pressed();

  // Five thousand opening braces are no valid history. The refusal gets a message of its own, so a
  // damaged file is not taken for one without runs.
  ASSERT_TRUE(engine::write_file_atomic(RunHistory::file_path(), std::string(5000, '{')));
  records = open_records();
  ASSERT_TRUE(records->is_visible_in_tree());
  EXPECT_EQ(records->get_message()->get_text(), engine::tr("HISTORY_REFUSED"));
  EXPECT_EQ(records->get_slots_controls()->get_child_count(), 0u);
  // Enter closes the screen here too, so an unreadable history does not trap a player who has only
  // keys.
  press(SDLK_RETURN);
  EXPECT_FALSE(records->is_visible_in_tree());
}

}  // namespace
}  // namespace game::test
