/*
 * Exercises the Global object through the services that GameFixture builds: its references into
 * the game scene, the log of a run, pausing and quitting, map and camera bounds, the settings
 * passed on to the platform, and toasts. What leaves the game is read back from FakePlatform.
 * Tests that use scene nodes must first make a scene current and then call set_nodes_refs. Work
 * that is put off, such as adding toasts, freeing nodes and quitting, shows only after step().
 */
#include "src/core/global.h"

#include <gtest/gtest.h>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/render/camera_2d.h"
#include "engine/render/tile_map.h"
#include "src/core/run_history.h"
#include "src/core/settings.h"
#include "src/core/toast_node.h"
#include "tests/game/core/fake_fighter.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

class GlobalTest : public GameFixture {
 protected:
  // A game scene with the nodes the registry looks for.
  engine::Node* make_main_scene() {
    auto main = std::make_unique<engine::Node>("main");
    auto* entities = main->add_child(std::make_unique<engine::Node>("entity_container"));
    entities->add_child(std::make_unique<FakeFighter>("player"));
    main->add_child(std::make_unique<engine::Node>("floor_container"));
    main->add_child(std::make_unique<engine::Node>("drop_container"));
    main->add_child(std::make_unique<engine::Node>("mob_system"));
    auto* hud = main->add_child(std::make_unique<engine::Node>("hud"));
    hud->add_child(std::make_unique<engine::Node>("front_layer"))
        ->add_child(std::make_unique<engine::Node>("toast_container"));
    // The tree takes ownership; the pointer returned is valid only while this scene is the current
    // one.
    return tree.set_current_scene(std::move(main));
  }
};

TEST_F(GlobalTest, TheRegistryFollowsTheGameSceneAndGoesStaleWithIt) {
  make_main_scene();
  Global& g = global();
  g.set_nodes_refs();
  ASSERT_TRUE(g.player);
  EXPECT_EQ(g.player.node()->get_name(), "player");
  EXPECT_EQ(g.hud_toast_container->get_name(), "toast_container");
  EXPECT_FALSE(g.hud_spell_slots);  // not in this scene
  // set_nodes_refs is not called again: the references must turn empty by themselves when their
  // nodes go, instead of pointing at freed ones.
  tree.set_current_scene(std::make_unique<engine::Node>("menu"));
  EXPECT_FALSE(g.player);
  EXPECT_FALSE(g.game);
}

TEST_F(GlobalTest, RunLogOperations) {
  Global& g = global();
  // Damage adds up, 10 + 2.5 = 12.5 for the spell and 3 + 4 = 7 for the player, while a level is
  // simply stored, 0 included.
  g.log_spell_damage("light_ball", 10);
  g.log_spell_damage("light_ball", 2.5);
  g.log_player_damage_taken(3);
  g.log_player_damage_taken(4);
  g.log_player_level(5);
  g.log_spell_level("fire_ball", 0);
  g.log_item_level("boots", 2);
  g.kills = 7;
  EXPECT_EQ(g.log_data["spell_damage"]["light_ball"], 12.5);
  EXPECT_EQ(g.log_data["player_damage_taken"], 7);
  EXPECT_EQ(g.log_data["player_level"], 5);
  EXPECT_EQ(g.log_data["spell_level"]["fire_ball"], 0);
  EXPECT_EQ(g.log_data["item_level"]["boots"], 2);
  g.reset_data();
  // Compares the whole dump, which pins the fields, their order and their starting values. A new
  // field in the log has to be added here too.
  EXPECT_EQ(g.log_data.dump(),
            R"({"spell_damage":{},"spell_level":{},"item_level":{},"player_damage_taken":0,"player_level":1,)"
            R"("player_deaths":0,"coins":0,"kill_line":[],"kill_step":5})");
  EXPECT_EQ(g.kills, 0);
}

TEST_F(GlobalTest, TheKillLineSpansTheWholeRunInABoundedNumberOfPoints) {
  Global& g = global();
  g.reset_data();
  // Three times as long as the line could cover at its first step, so points have to be thinned
  // out on the way.
  const int seconds = Global::KILL_STEP * int(RunHistory::MAX_KILL_POINTS) * 3;
  // Counts with the game's own clock, because log_kill_time takes no argument and reads the time
  // and the kills from the object.
  for (g.time_ellapsed = 1; g.time_ellapsed <= seconds; ++g.time_ellapsed) {
    g.kills = g.time_ellapsed;  // one kill a second
    g.log_kill_time();
  }
  const engine::Value& line = g.log_data["kill_line"];
  const int step = g.log_data["kill_step"].get<int>();
  ASSERT_LE(line.size(), RunHistory::MAX_KILL_POINTS);
  EXPECT_GE(line.size(), RunHistory::MAX_KILL_POINTS / 2);
  // The last point falls exactly on the end of the run. As the line holds between half the maximum
  // and the maximum of points, the step must have grown to between 3 and 6 times KILL_STEP.
  EXPECT_EQ(step * int(line.size()), seconds);
  // Point i is the count at (i + 1) steps.
  for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line[i], step * int(i + 1)) << i;
}

TEST_F(GlobalTest, PausingTwiceEmitsOnce) {
  std::vector<bool> heard;
  global().game_paused_changed.connect([&](bool p) { heard.push_back(p); });
  global().set_paused(true);
  // Sets the value that is already there, so listeners must hear nothing.
  global().set_paused(true);
  global().set_paused(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(tree.is_paused());
}

TEST_F(GlobalTest, QuitWaitsAShortWhileEvenWhenPaused) {
  global().set_paused(true);
  global().quit();
  step(8);  // 0.133 s
  EXPECT_EQ(platform.quit_calls, 0);
  // Ten frames make 0.167 s, so the delay must end between 0.133 s and that, on a timer that runs
  // on while the tree is paused.
  step(2);
  EXPECT_EQ(platform.quit_calls, 1);
}

TEST_F(GlobalTest, MapBoundsAndCameraLimits) {
  Global& g = global();
  // The bounds are the used cells less a border of one unscaled tile on each side: 30 * 16 - 32 =
  // 448 wide and 20 * 16 - 32 = 288 high, starting at 16.
  g.calculate_bounds({0, 0, 30, 20}, {16, 16}, {1, 1});
  EXPECT_EQ(g.map_bounds, engine::Rect2(16, 16, 448, 288));
  // At scale 2 a cell is 32 units but the border stays 16: x is -2 * 32 + 16 = -48, y is 32 + 16 =
  // 48, and each side is 320 - 32 = 288.
  g.calculate_bounds({-2, 1, 10, 10}, {16, 16}, {2, 2});
  EXPECT_EQ(g.map_bounds, engine::Rect2(-48, 48, 288, 288));
  // Without a second argument the limits lie 30 outside the bounds: 16 - 30 = -14, 464 + 30 = 494
  // and 304 + 30 = 334. A negative margin moves them inwards instead.
  EXPECT_EQ(Global::camera_limits({16, 16, 448, 288}), (CameraLimits{-14, -14, 494, 334}));
  EXPECT_EQ(Global::camera_limits({16, 16, 448, 288}, -30), (CameraLimits{46, 46, 434, 274}));

  engine::TileMap map;
  map.set_cell(0, 0, 0);
  // Two opposite corner cells are enough to give the map a used area of 30x20 cells, the same as
  // in the first call above.
  map.set_cell(29, 19, 0);
  g.calculate_bounds(map);
  EXPECT_EQ(g.map_bounds, engine::Rect2(16, 16, 448, 288));
  engine::Camera2D camera;
  Global::set_camera_bounds(camera, g.map_bounds);
  EXPECT_EQ(camera.limit_left, -14);
  EXPECT_EQ(camera.limit_bottom, 334);
}

TEST_F(GlobalTest, LayerNamesSelectTheBitOfTheirLayer) {
  const Global& g = global();
  // The result is the index of a bit, counted from 0, and not a mask. Unknown and empty names give
  // 0.
  EXPECT_EQ(g.get_layer("player"), 1);  // layer 2, bit 1
  EXPECT_EQ(g.get_layer("enemy"), 2);
  EXPECT_EQ(g.get_layer("no_such_layer"), 0);
  EXPECT_EQ(g.get_layer(""), 0);
}

TEST_F(GlobalTest, SettingsReachTheBusesAndTheWindow) {
  struct Case {
    double music, sfx;
    bool paused;
    bool music_muted, sfx_muted;
  };
  const Case cases[] = {
      {-40, 0, false, true, false},
      {-39.9, -40, false, false, true},
      {-10, -40, true, false, true},  // while paused the music keeps the pause screen's mute
  };
  // The lowest volume, -40, mutes a bus, while -39.9 does not. The volume in dB is passed on in
  // either case, even when muted or paused.
  for (const Case& c : cases) {
    platform.bus_mute.clear();
    platform.bus_mute["Music"] = false;
    // Comes before the volumes, since the paused state decides whether a change of music volume
    // may touch the mute.
    global().set_paused(c.paused);
    settings().set_music_volume(c.music);
    settings().set_sfx_volume(c.sfx);
    EXPECT_EQ(platform.bus_mute["Music"], c.music_muted) << c.music;
    EXPECT_EQ(platform.bus_mute["SFX"], c.sfx_muted) << c.sfx;
    EXPECT_EQ(platform.bus_db["Music"], c.music);
    EXPECT_EQ(platform.bus_db["SFX"], c.sfx);
  }
  settings().set_fullscreen(false);
  EXPECT_FALSE(platform.fullscreen);
  settings().set_language("pt_BR");
  EXPECT_EQ(engine::translations().get_locale(), "pt_BR");
  settings().set_language("en");
}

TEST_F(GlobalTest, TheChosenJoypadBecomesTheControllerWhenItIsThere) {
  // Joypads 5 and 6 share a GUID, so the choice between them depends on the order of the ids,
  // lowest first.
  platform.joypads = {{3, "aaaa"}, {5, "bbbb"}, {6, "bbbb"}};
  settings().set_controller_device("bbbb");
  EXPECT_EQ(global().session.controller_device, 5);  // the first with that GUID
  EXPECT_EQ(platform.bound_device, 5);

  struct Case {
    int device;
    bool connected;
    int before, after;
  };
  const Case cases[] = {
      {0, false, 0, 0},  // joypad 0 leaving never changes the controller
      {5, false, 5, 0},  // the controller leaves: back to 0
      {3, false, 5, 5},  // another joypad leaves
      {6, true, 0, 6},   // the chosen joypad is plugged in
      {3, true, 0, 0},   // another one is
  };
  for (const Case& c : cases) {
    // Sets the starting controller anew, so no case depends on the result of the one before.
    global().set_controller_device(c.before);
    // Only the signal tells of the change: the joypads table stays as it is, so the GUID of device
    // 6 can be looked up when it arrives.
    platform.joypad_connection_changed.emit(c.device, c.connected);
    EXPECT_EQ(global().session.controller_device, c.after) << c.device << " " << c.connected;
  }
}

// A toast that leaves at once when sent away, counting how often that was asked.
class CountingToast : public ToastNode {
 public:
  using ToastNode::ToastNode;
  // Does not call the base class and does not remove the node, so a toast sent away stays in the
  // container, where the test can still read its count.
  void destroy() override {
    mark_for_destroy = true;
    ++destroyed;
  }
  int destroyed = 0;
};

TEST_F(GlobalTest, AtMostThreeToastsStayWhenMoreArrive) {
  engine::register_scene("src/components/toast/toast",
                         [] { return std::make_unique<CountingToast>("toast"); });
  make_main_scene();
  global().set_nodes_refs();
  engine::Node* container = global().hud_toast_container.get();
  // The unchecked cast relies on the scene registered above, which makes each toast a
  // CountingToast.
  auto toast = [&](size_t i) { return static_cast<CountingToast*>(container->get_child(i)); };

  for (int i = 0; i < 4; ++i) global().add_toast("same frame");
  EXPECT_EQ(container->get_child_count(), 0u);  // they enter at the end of the frame
  step();
  ASSERT_EQ(container->get_child_count(), 4u);  // not counted against each other
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(toast(i)->destroyed, 0);

  global().add_toast("fifth");
  EXPECT_EQ(toast(0)->destroyed, 1);
  // Toast 0 is already marked, so it is not asked a second time. After both arrivals toasts 0 and
  // 1 have been sent away once each.
  global().add_toast("sixth");
  EXPECT_EQ(toast(0)->destroyed, 1);
  EXPECT_EQ(toast(1)->destroyed, 1);
  step();
  // Toasts on their way out do not count towards the limit, so with all of them marked the next
  // arrival sends none away.
  for (size_t i = 0; i < container->get_child_count(); ++i) toast(i)->mark_for_destroy = true;
  global().add_toast("all are leaving");
  for (size_t i = 2; i < 6; ++i) EXPECT_EQ(toast(i)->destroyed, 0);

  global().add_toast_error("bad");
  global().add_toast("timed", {{"timeout", 7}, {"type", 0}});
  global().add_toast("no timeout", {{"timeout", 0}});
  step();
  // Read after the step, when the three new toasts have entered at the end of the container: n - 3
  // is the error, n - 2 the timed one and n - 1 the last.
  const size_t n = container->get_child_count();
  EXPECT_EQ(toast(n - 3)->timeout, 5);
  EXPECT_EQ(toast(n - 3)->type, ToastNode::TYPE_ERROR);
  EXPECT_EQ(toast(n - 2)->timeout, 7);
  // A timeout of 0 does not make a toast that stays or goes at once: it falls back to 2.
  EXPECT_EQ(toast(n - 1)->timeout, 2);
  EXPECT_EQ(toast(n - 1)->text, "no timeout");
}

TEST_F(GlobalTest, RemovingChildrenEmptiesTheNodeAtOnce) {
  engine::Node* scene = make_main_scene();
  // A handle and not a plain pointer, so that it can be asked after the step whether the node is
  // gone.
  engine::Handle<engine::Node> player = scene->get_node("entity_container/player");
  Global::node_remove_children(*scene->get_node("entity_container"));
  // The container is empty before any frame has run, so new children can be added straight away
  // without mixing with the old ones.
  EXPECT_EQ(scene->get_node("entity_container")->get_child_count(), 0u);
  step();
  EXPECT_FALSE(player);
}

}  // namespace
}  // namespace game::test
