/*
 * Checks the screen shown at the end of a run: its figures, its charts, the note of a new best and
 * its three ways out. Each test writes figures into the global run state, opens the screen and
 * compares the texts or sizes it then shows. Opening is what reads that state, so a test sets its
 * values first and opens again after changing them. The last test follows the buttons through
 * scene changes, after which the screen has to be looked up anew.
 */
#include "src/popup/dead_popup/dead_popup.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/i18n/translation.h"
#include "src/classes/formatter.h"
#include "src/core/database.h"
#include "src/core/persistent.h"
#include "src/core/run_history.h"
#include "src/core/sfx.h"
#include "src/popup/run_charts/kill_line.h"
#include "src/replay/run_record.h"
#include "tests/game/popup/pause_popup/popup_fixture.h"

namespace game::test {
namespace {

using Row = std::pair<std::string, std::string>;

class DeadPopupTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // The order matters: the run is started, its logs are emptied so that each test begins from
    // zero, and only then is the screen fetched from that run's HUD.
    start_run();
    global().reset_data();
    dead = screen<DeadPopup>("dead_popup");
  }
  static std::vector<Row> rows(const engine::ui::VBoxContainer& part) {
    std::vector<Row> out;
    // Reads each row back as a pair of texts, so the tests compare what is displayed, in display
    // order, and not the numbers behind it.
    for (size_t i = 0; i < part.get_child_count(); ++i) out.push_back(DeadPopup::row_texts(part, i));
    return out;
  }
  static std::string label_of(const std::string& id) {
    // The id must exist in the database, as the record is used without a null check; a test that
    // is unsure of an id looks it up first.
    return engine::tr(database().get(id)->value("label", std::string()));
  }

  DeadPopup* dead = nullptr;
};

TEST_F(DeadPopupTest, TheSummaryShowsTheRunsFiguresAndTheDeathsOnceThereWereSeveral) {
  Global& g = global();
  // 3725 seconds are 3600 + 120 + 5, shown as 01:02:05.
  g.time_ellapsed = 3725;
  g.kills = 1000;
  g.log_data["coins"] = 1234567;
  g.log_data["player_level"] = 7;
  // The fraction is cut off, not rounded: 1234.6 is shown as 1.234, with a dot between the
  // thousands.
  g.log_data["player_damage_taken"] = 1234.6;
  // A single death adds no row, so the list below has six rows and no deaths among them.
  g.log_data["player_deaths"] = 1;
  static_cast<MobSystem*>(g.mob_system.get())->wave_index = 3;
  dead->open();
  EXPECT_TRUE(tree.is_paused());
  EXPECT_TRUE(dead->is_visible_in_tree());
  const std::vector<Row> want = {
      {engine::tr("SURVIVED"), "01:02:05"}, {engine::tr("COINS_EARNED"), "1.234.567"},
      {engine::tr("LEVEL_REACHED"), "7"},   {engine::tr("ENEMIES_DEFEATED"), "1.000"},
      {engine::tr("WAVES_COMPLETED"), "3"}, {engine::tr("DAMAGE_TAKEN"), "1.234"},
  };
  EXPECT_EQ(rows(*dead->get_summary_container()), want);

  // Continue goes back to the start of the saved wave; the note names it.
  persistent().set_data("game.wave_index", 3);
  dead->open();
  // The saved index counts from 0, so index 3 is named as wave 4.
  EXPECT_EQ(dead->get_continue_note()->get_text(),
            Formatter::fill("CONTINUE_NOTE", engine::Value{{"wave", 4}}));
  // Both sides of the comparison above use the same translation and would agree even if it had no
  // place for the number; this makes sure the number is really in the text.
  EXPECT_NE(dead->get_continue_note()->get_text().find('4'), std::string::npos);

  // A continued run that ends again counts both deaths; opening again builds anew.
  g.log_data["player_deaths"] = 2;
  dead->open();
  const std::vector<Row> again = rows(*dead->get_summary_container());
  // One row more than before, 7 and not 13, shows that opening replaces the old rows instead of
  // adding to them.
  ASSERT_EQ(again.size(), want.size() + 1);
  EXPECT_EQ(again.back(), Row(engine::tr("DEATHS"), "2"));
}

TEST_F(DeadPopupTest, SpellsInTheOrderTheyFirstDealtDamageTheShieldWithWhatItBlocked) {
  Global& g = global();
  // Two entries for one spell are summed and keep the place of the first: 50 + 20.5 is 70.5, shown
  // as 70, and ice_ball stays on top although its second hit was logged last.
  g.log_spell_damage("ice_ball", 50.0);
  g.log_spell_damage("shield", 1234.0);
  g.log_spell_damage("light_ball", 10.0);
  g.log_spell_damage("ice_ball", 20.5);
  g.log_spell_level("ice_ball", 2);
  g.log_spell_level("shield", 1);
  // The refresher took it back.
  g.log_spell_level("light_ball", 0);
  dead->open();
  const std::string damage = " " + engine::tr("DAMAGE");
  const std::vector<Row> want = {
      {label_of("spell_ice_ball") + " (2)", "70" + damage},
      // No shield record in the content yet: its id stands for its name.
      {(database().get("spell_shield") ? label_of("spell_shield") : "spell_shield") + " (1)",
       "1.234 " + engine::tr("DAMAGE_BLOCKED")},
      {label_of("spell_light_ball") + " (0)", "10" + damage},
  };
  // The spell taken back is still listed, with level 0, because the rows follow the damage dealt
  // and not the spells still held.
  EXPECT_EQ(rows(*dead->get_spell_container()), want);
}

TEST_F(DeadPopupTest, TheItemsPartShowsOnlyWhenItemsWereHeld) {
  dead->open();
  EXPECT_FALSE(dead->get_item_container()->visible);
  EXPECT_FALSE(dead->get_item_label()->visible);
  EXPECT_FALSE(dead->get_item_separator()->visible);

  global().log_item_level("leather_boots", 1);
  global().log_item_level("arcane_tome", 1);
  // A later level replaces the earlier one and leaves the order alone: the boots stay first and
  // show 3.
  global().log_item_level("leather_boots", 3);
  dead->open();
  EXPECT_TRUE(dead->get_item_container()->visible);
  EXPECT_TRUE(dead->get_item_label()->visible);
  const std::vector<Row> want = {{label_of("item_leather_boots"), "3"}, {label_of("item_arcane_tome"), "1"}};
  EXPECT_EQ(rows(*dead->get_item_container()), want);
}

TEST_F(DeadPopupTest, ANewBestIsSaidEveryOpeningAndSoundedOnce) {
  // Loaded here so that the test holds the very stream the sound will play and can recognise it by
  // pointer.
  auto fanfare = engine::AudioStream::load(std::string(GAME_SOURCE_DIR) + "/assets/sounds/sfx_new_best.wav");
  ASSERT_NE(fanfare, nullptr);
  sfx().set_sound("new_best", fanfare);
  // Counts the players below sfx() that carry this stream, so other sounds made by opening the
  // screen do not disturb the result.
  const auto fanfares = [&] {
    int playing = 0;
    for (size_t i = 0; i < sfx().get_child_count(); ++i) {
      const auto* sound = dynamic_cast<const engine::AudioPlayer*>(sfx().get_child(i));
      if (sound && sound->get_stream() == fanfare) ++playing;
    }
    return playing;
  };
  Global& g = global();
  RunHistory history;
  // Two runs are entered so that there is a best to beat: wave 5 tops the earlier wave 3.
  for (int wave : {3, 5}) {
    g.last_run = run_entry(g, wave);
    ASSERT_TRUE(history.add(g.last_run));
  }
  dead->open();
  step();
  EXPECT_TRUE(dead->get_best_label()->visible);
  EXPECT_EQ(dead->get_best_label()->get_text(), engine::tr("NEW_BEST_WAVE"));
  EXPECT_EQ(fanfares(), 1);
  // Opened again (a new language), the line stays and the fanfare is not played again.
  for (const auto& sound : sfx().get_children()) sound->queue_free();
  // queue_free() only marks the players; this frame removes them, so a fanfare counted afterwards
  // could only come from the second opening.
  step();
  dead->open();
  step();
  EXPECT_EQ(dead->get_best_label()->get_text(), engine::tr("NEW_BEST_WAVE"));
  EXPECT_EQ(fanfares(), 0);

  // A run that beats nothing says nothing.
  g.last_run = run_entry(g, 1);
  ASSERT_TRUE(history.add(g.last_run));
  // Wave 1 is below the best of 5, so the line that was visible a moment ago must be hidden again.
  dead->open();
  step();
  EXPECT_FALSE(dead->get_best_label()->visible);
  EXPECT_EQ(fanfares(), 0);
}

TEST_F(DeadPopupTest, TheChartsShowTheRunsDamageAndKillsAndSwapWithTheFigures) {
  Global& g = global();
  g.log_spell_damage("light_ball", 10.0);
  g.log_spell_damage("ice_ball", 250.0);
  g.log_spell_damage("fire_ball", 40.0);
  // The run's clock itself is the loop counter, so each call logs the kills at that second: t * t
  // kills after t seconds.
  for (g.time_ellapsed = 1; g.time_ellapsed <= 30; ++g.time_ellapsed) {
    g.kills = g.time_ellapsed * g.time_ellapsed;
    g.log_kill_time();
  }
  g.last_run = run_entry(g, 2);
  dead->open();
  RunCharts* charts = dead->get_charts();
  EXPECT_FALSE(charts->visible);
  // Sorted from most to least damage, unlike the figures, which keep the order of the first hit.
  const std::vector<std::pair<std::string, double>> bars = {
      {"ice_ball", 250.0}, {"fire_ball", 40.0}, {"light_ball", 10.0}};
  EXPECT_EQ(charts->get_bars(), bars);
  // One point for every 5 seconds: 5 * 5 is 25, 10 * 10 is 100, and so on up to 30 * 30, which is
  // 900.
  EXPECT_EQ(charts->get_kill_line()->get_points(), (std::vector<int>{25, 100, 225, 400, 625, 900}));

  dead->_on_charts_button_pressed();
  // The charts were hidden until now, so frames are run to lay them out before any size is read.
  step(2);
  EXPECT_TRUE(charts->is_visible_in_tree());
  EXPECT_FALSE(dead->get_summary_container()->is_visible_in_tree());
  // The bars' lengths follow the damage; the line climbs to the top at the run's end.
  const auto bar_width = [&](size_t row) {
    return charts->get_bar_container()
        ->get_child(row)
        ->get_node_as<engine::ui::Control>("track/bar")
        ->get_size()
        .x;
  };
  const float track =
      charts->get_bar_container()->get_child(0)->get_node_as<engine::ui::Control>("track")->get_size().x;
  // The strongest spell fills its whole track and the others are measured against it: 40 of 250 is
  // 16 percent of the width, give or take a pixel.
  EXPECT_FLOAT_EQ(bar_width(0), track);
  EXPECT_NEAR(bar_width(1), track * 40.0f / 250.0f, 1.0f);
  const KillLine* line = charts->get_kill_line();
  const engine::Vec2 size = line->get_size();
  // y grows downwards, so the start of the run lies near the bottom edge and its end near the top.
  // The kills rise throughout, so the middle must lie lower, with a larger y, than the point at
  // three quarters.
  EXPECT_EQ(line->line_y(1, size), int(size.y) - 2);
  EXPECT_EQ(line->line_y(int(size.x) - 1, size), 1);
  EXPECT_GT(line->line_y(int(size.x) / 2, size), line->line_y(int(size.x) * 3 / 4, size));

  dead->_on_charts_button_pressed();
  EXPECT_FALSE(charts->visible);
  EXPECT_TRUE(dead->get_summary_container()->is_visible_in_tree());
}

TEST_F(DeadPopupTest, EachButtonLeavesTheRunUnpaused) {
  Persistent& store = persistent();
  // Values that a fresh slot would not hold by chance: restarting must keep the difficulty but
  // reset the level and the kills.
  global().session.difficulty = DIFFICULTIES::HARD;
  store.set_data("player.level", 6);
  global().kills = 40;

  // Restart: a fresh slot at the same difficulty, and the game scene anew.
  dead->open();
  int before = runs_made;
  dead->_on_restart_button_pressed();
  EXPECT_FALSE(tree.is_paused());
  // The pause is lifted in the button's call itself, while the new scene is made only in the next
  // frame.
  step();
  EXPECT_EQ(runs_made, before + 1);
  // The fallback of 0 differs from the expected 1, so a level missing from the store fails too.
  EXPECT_EQ(engine::value_number(store.get_data("player.level", 0)), 1.0);
  EXPECT_EQ(engine::value_number(store.get_data("game.difficulty", -1)), double(DIFFICULTIES::HARD));
  EXPECT_EQ(global().kills, 0);
  EXPECT_FALSE(global().session.use_persistent_data);

  // Continue: the game scene anew, told to restore the slot.
  global().set_nodes_refs();
  step();
  // The earlier screen went away with its scene. The global references are renewed first, then the
  // pointer is fetched from the new run.
  dead = screen<DeadPopup>("dead_popup");
  dead->open();
  before = runs_made;
  dead->_on_continue_button_pressed();
  EXPECT_FALSE(tree.is_paused());
  EXPECT_TRUE(global().session.use_persistent_data);
  step();
  EXPECT_EQ(runs_made, before + 1);
  // Cleared by hand so that the restore flag does not reach the menu part below.
  global().session.use_persistent_data = false;

  // Menu.
  SceneSwap menu(Global::menu_screen_scene, [] { return std::make_unique<engine::Node>("menu_screen"); });
  global().set_nodes_refs();
  step();
  dead = screen<DeadPopup>("dead_popup");
  dead->open();
  dead->_on_menu_button_pressed();
  EXPECT_FALSE(tree.is_paused());
  step();
  EXPECT_EQ(tree.get_current_scene()->get_name(), "menu_screen");
}

}  // namespace
}  // namespace game::test
