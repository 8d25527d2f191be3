/*
 * These tests drive a Hud inside a small scene tree and check what it shows and which screens it
 * opens. A stub player and a fake wave source supply its figures, and spies stand in for the
 * screens. A test changes the player or the global state, then emits a signal, pushes a key, calls
 * a handler or steps frames, and reads back label texts, bar values or spy counters. SetUp steps
 * no frame itself, so a test that needs the HUD as it stands after its first frame calls step()
 * before anything else.
 */
#include "src/hud/hud.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/popup.h"
#include "src/core/global.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"
#include "src/core/wave_progress.h"
#include "src/hud/hud_screen.h"
#include "src/hud/hud_test_player.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {
namespace {

// Records what the HUD opens; opening shows it (and pauses, as the real screens do,
// when asked to).
class SpyScreen : public engine::ui::Popup, public HudScreen, public WaveCompletedScreen {
 public:
  SpyScreen(std::string name, bool pauses) : engine::ui::Popup(std::move(name)), pauses_(pauses) {}
  void open() override {
    ++opened;
    show();
    if (pauses_) global().set_paused(true);
  }
  // Goes through open(), so a wave opening also counts in opened and follows the same pause rule.
  void open(int wave_index) override {
    waves.push_back(wave_index);
    open();
  }
  int opened = 0;
  // One entry per open(int), in call order: comparing with {4} checks both the index passed and
  // that it was passed once.
  std::vector<int> waves;

 private:
  bool pauses_;
};

// The wave spawner as the HUD sees it: the index of the wave under way.
class FakeMobSystem : public engine::Node, public WaveProgress {
 public:
  FakeMobSystem() : engine::Node("mob_system") {}
  // Counts from zero while the label counts from one: 0 reads "Wave 1" and 4 reads "Wave 5".
  int wave_index = 0;
  int get_wave_index() const override { return wave_index; }
  void set_wave_index(int index) override { wave_index = index; }
};

// The tree owns the nodes once the scene is set; the raw pointers and the spies map only borrow
// them. A test that takes a node out must not use its pointer afterwards.
class HudTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // The HUD takes the actions from the input there is when it starts.
    input.attach(tree);
    engine::InputMap& map = input.get_input_map();
    map.add_action("pause");
    map.action_add_event("pause", engine::InputBinding::key(27));
    map.add_action("ui_open_upgrade");
    map.action_add_event("ui_open_upgrade", engine::InputBinding::key('u'));
    auto main = std::make_unique<engine::Node>("main");
    player = main->add_child(std::make_unique<engine::Node>("entity_container"))
                 ->add_child(std::make_unique<HudTestPlayer>());
    mobs = main->add_child(std::make_unique<FakeMobSystem>());
    // Ownership stays in made until the spies are in place, so the HUD enters the scene with them
    // already there. The paths can be looked up this early because the HUD's screens exist as soon
    // as it is constructed.
    auto made = std::make_unique<Hud>();
    hud = made.get();
    spy("upgrade_popup", true);
    spy("pause_popup", true);
    spy("front_layer/quit_popup", false);
    spy("wave_completed_popup", false);
    spy("dead_popup", true);
    main->add_child(std::move(made));
    tree.set_current_scene(std::move(main));
    global().set_nodes_refs();
    // The raw value counts only once the modifiers are applied. The "/100" in the health labels
    // below rests on this pair of calls.
    player->get_stats()->set_raw_value("max_health", 100.0);
    player->get_stats()->_apply_modifiers();
  }
  // Puts a spy in the place of a screen.
  void spy(const std::string& path, bool pauses) {
    // The spy takes over the old screen's name and parent, so the same path leads to it
    // afterwards. The name is copied before the removal because stand_in is not to be touched
    // after it.
    engine::Node* stand_in = hud->get_node(path);
    engine::Node* parent = stand_in->get_parent();
    const std::string name = stand_in->get_name();
    parent->remove_child(stand_in);
    spies[path] = parent->add_child(std::make_unique<SpyScreen>(name, pauses));
  }
  std::string text(const char* path) const { return hud->get_node_as<engine::ui::Label>(path)->get_text(); }

  engine::Input input;
  HudTestPlayer* player = nullptr;
  FakeMobSystem* mobs = nullptr;
  Hud* hud = nullptr;
  std::map<std::string, SpyScreen*> spies;
};

// Labels cut, they do not round: 12.6 reads "12" and 45.7 reads "45", where rounding would give 13
// and 46. The bars keep the fraction. No frame is stepped, so the signals alone must bring the
// figures up to date.
TEST_F(HudTest, FiguresAreCutToWholeNumbers) {
  player->experience = 12.6;
  player->next_level_exp = 30.0;
  player->get_stats()->set_current_health(45.7);
  global().player_level_changed.emit();
  global().player_exp_changed.emit();
  global().player_health_changed.emit();
  EXPECT_EQ(text("container/exp_label"), "12/30");
  EXPECT_EQ(text("container/health_label"), "45/100");
  auto* exp_bar = hud->get_node_as<engine::ui::Range>("container/left_container/exp_bar");
  EXPECT_DOUBLE_EQ(exp_bar->get_max(), 30.0);
  EXPECT_DOUBLE_EQ(exp_bar->get_value(), 12.6);
  auto* health_bar = hud->get_node_as<engine::ui::Range>("container/left_container/health_bar");
  EXPECT_DOUBLE_EQ(health_bar->get_value(), 45.7);
}

// No signal is emitted here: the first frame has to fetch all the figures by itself. 3725 seconds
// are 3600 + 120 + 5, hence "01:02:05"; the hours appear only because there are some, as the
// "00:02" of the next test shows.
TEST_F(HudTest, ShowsTheStateOfAContinuedRunOneFrameAfterStart) {
  player->level = 7;
  player->upgrade_points = 30;
  player->get_stats()->set_current_health(80.0);
  global().time_ellapsed = 3725;
  global().kills = 12;
  step();
  EXPECT_EQ(text("container/level"), "Level 7\nWave 1");
  EXPECT_EQ(text("container/right_container/upgrades/label"), "30");
  EXPECT_EQ(text("container/health_label"), "80/100");
  EXPECT_EQ(text("container/elapsed_label"), "01:02:05");
  EXPECT_EQ(text("container/right_container/kills/label"), "12");
  EXPECT_FALSE(hud->get_node_as<engine::ui::Control>("container/right_container/actions_container")->visible);
}

TEST_F(HudTest, CountsKillsAndTheSecondsOfPlay) {
  step();
  // The signal carries no enemy, so the count must not depend on looking at one.
  for (int i = 0; i < 3; ++i) global().enemy_died.emit(nullptr);
  EXPECT_EQ(global().kills, 3);
  EXPECT_EQ(text("container/right_container/kills/label"), "3");
  // 120 frames at 60 a second make two whole seconds.
  step(120);
  EXPECT_EQ(global().time_ellapsed, 2);
  EXPECT_EQ(text("container/elapsed_label"), "00:02");
  global().set_paused(true);  // a screen is open: no time passes
  step(120);
  EXPECT_EQ(global().time_ellapsed, 2);
  global().set_paused(false);
  // The pause is lifted first, so that the missing player is the one thing left that can hold the
  // clock.
  player->get_parent()->remove_child(player);  // the player is gone: the clock stops
  step(120);
  EXPECT_EQ(global().time_ellapsed, 2);
}

TEST_F(HudTest, DeathHidesTheHudAndOpensTheSummaryLaterEvenWhilePaused) {
  step();
  global().player_deaded.emit();
  // Checked without a step: the HUD hides while the signal is being handled.
  EXPECT_FALSE(hud->get_container()->visible);
  // The death slows the game down; the delay is in game time and runs while paused.
  const double died_at = tree.get_time();
  global().set_paused(true);
  // The limit of 600 frames keeps a popup that never opens from hanging the test; the count below
  // then fails instead.
  int frames = 0;
  while (spies["dead_popup"]->opened == 0 && frames++ < 600) step();
  EXPECT_EQ(spies["dead_popup"]->opened, 1);
  // Time is read from the tree, not from the number of frames, so the slowdown does not matter.
  // The opening is noticed only between frames, hence one frame of tolerance.
  EXPECT_NEAR(tree.get_time() - died_at, Hud::DEAD_POPUP_DELAY, 1.0 / 60.0);
  const int seconds = global().time_ellapsed;
  // Without this the pause would stop the clock too, and the check below would prove nothing about
  // death.
  global().set_paused(false);
  step(120);
  EXPECT_EQ(global().time_ellapsed, seconds);  // the clock stopped with the player
  global().player_spawned.emit();
  EXPECT_TRUE(hud->get_container()->visible);
}

TEST_F(HudTest, TheLevelLabelFollowsTheWaveAndTheLanguage) {
  player->level = 3;
  step();
  EXPECT_EQ(text("container/level"), "Level 3\nWave 1");
  mobs->wave_index = 4;  // four waves cleared
  // The popup gets the bare index 4, while the label adds one and shows wave 5.
  global().mob_wave_completed.emit(4);
  EXPECT_EQ(spies["wave_completed_popup"]->waves, std::vector<int>{4});
  EXPECT_EQ(text("container/level"), "Level 3\nWave 5");
  // The label is rewritten inside set_language, with no frame stepped and no other signal.
  settings().set_language("es");
  EXPECT_EQ(text("container/level"), "Nivel 3\nOleada 5");
  // The interface font follows the language too.
  EXPECT_EQ(hud->get_theme()->get_default_font(), ui_font(UiFontSize::NORMAL, "es"));
  settings().set_language("en");
  EXPECT_EQ(text("container/level"), "Level 3\nWave 5");
}

TEST_F(HudTest, PauseAndUpgradeOpenOnlyWhileTheGameRuns) {
  hud->_on_pause_button_pressed();
  EXPECT_EQ(spies["pause_popup"]->opened, 1);
  hud->_on_pause_button_pressed();  // the pause screen has paused the game
  EXPECT_EQ(spies["pause_popup"]->opened, 1);
  hud->_on_upgrade_button_pressed();
  EXPECT_EQ(spies["upgrade_popup"]->opened, 0);
  // Only the flag is cleared and the pause spy is never hidden, so it is the paused state that
  // decides whether a screen may open, not a popup still being shown.
  global().set_paused(false);
  hud->_on_upgrade_button_pressed();
  EXPECT_EQ(spies["upgrade_popup"]->opened, 1);
}

TEST_F(HudTest, ActionsOpenTheirScreens) {
  input.push_event(engine::InputEvent::key('u', true));
  step();
  EXPECT_EQ(spies["upgrade_popup"]->opened, 1);
  // Closed as its close button does: while a screen is open, Escape closes it instead.
  spies["upgrade_popup"]->hide();
  // The spy sets the pause but never lifts it, so the test does, or the next action would be
  // turned down.
  global().set_paused(false);
  input.push_event(engine::InputEvent::key(27, true));
  step();
  EXPECT_EQ(spies["pause_popup"]->opened, 1);
}

TEST_F(HudTest, TheWindowCloseRequest) {
  hud->_on_close_requested();
  EXPECT_EQ(spies["front_layer/quit_popup"]->opened, 1);
  EXPECT_EQ(platform.quit_calls, 0);
  // The quit spy does not pause the game, so this press still gets through and opens the pause
  // screen.
  hud->_on_pause_button_pressed();
  hud->_on_close_requested();  // the pause screen is open: the program ends, no question
  EXPECT_EQ(spies["front_layer/quit_popup"]->opened, 1);
  // The quit is allowed a few frames to reach the platform rather than being expected within the
  // call.
  step(10);
  EXPECT_EQ(platform.quit_calls, 1);
}

TEST_F(HudTest, EverythingBoughtOnTheUpgradeScreenShowsWhenItCloses) {
  step();
  hud->_on_upgrade_button_pressed();
  // The fields are written directly, with no signal from the test to announce them. Hiding the
  // popup is what must make the HUD read them all again.
  player->upgrade_points = 4;
  player->coins = 77;
  player->level = 5;
  player->get_stats()->set_current_health(100.0);
  spies["upgrade_popup"]->hide();
  EXPECT_EQ(text("container/right_container/upgrades/label"), "4");
  EXPECT_EQ(text("container/right_container/coins/label"), "77");
  EXPECT_EQ(text("container/health_label"), "100/100");
  EXPECT_EQ(text("container/level"), "Level 5\nWave 1");
}

TEST_F(HudTest, TouchDevicesShowTheActionButtons) {
  // Set before the first frame, when the HUD takes it up; later changes arrive through the
  // platform's signal and act at once, without a step.
  global().has_touchscreen = true;
  step();
  const auto* actions = hud->get_node_as<engine::ui::Control>("container/right_container/actions_container");
  EXPECT_TRUE(actions->visible);
  // A player who takes to the keys hides them; the next touch brings them back.
  platform.touchscreen_changed.emit(false);
  EXPECT_FALSE(actions->visible);
  platform.touchscreen_changed.emit(true);
  EXPECT_TRUE(actions->visible);
}

}  // namespace
}  // namespace game::test
