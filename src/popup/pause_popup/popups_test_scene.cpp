/*
 * Sets up a run with made-up figures and opens one chosen screen over it. A factory for each
 * screen name is registered during static initialisation; the constructor builds the arena, the
 * player, the mob system and the HUD, and `_ready` fills the global run log. The screen opens one
 * frame later through `open_screen`, which calls the handlers of the HUD and its popups, so the
 * log is complete by then.
 */
#include "src/popup/pause_popup/popups_test_scene.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/hud/hud.h"
#include "src/hud/hud_screen.h"
#include "src/player/player.h"
#include "src/player/test_scene/test_arena.h"
#include "src/popup/dead_popup/dead_popup.h"
#include "src/popup/help_popup/help_popup.h"
#include "src/popup/pause_popup/pause_popup.h"
#include "src/popup/settings_popup/settings_popup.h"
#include "src/replay/run_record.h"
#include "src/systems/mob/mob_system.h"

namespace game {

namespace {

// The inner lambda owns its copy of the name, so the factory can run long after this call, and
// more than once.
engine::SceneFactory scene_of(std::string screen) {
  return test_arena::with_game_objects(
      [screen = std::move(screen)] { return std::make_unique<PopupsTestScene>(screen); });
}

// One registration per screen, and the plain name for the first.
const bool kRegistered = [] {
  // The bool only gives this lambda a constant to initialise. Eight screens make nine names: the
  // plain one, then "popups_test_scene/pause" to "popups_test_scene/controls".
  engine::register_scene(PopupsTestScene::SCENE, scene_of(PopupsTestScene::SCREENS[0]));
  for (const char* screen : PopupsTestScene::SCREENS) {
    engine::register_scene(std::string(PopupsTestScene::SCENE) + "/" + screen, scene_of(screen));
  }
  return true;
}();

}  // namespace

PopupsTestScene::PopupsTestScene(std::string screen) : engine::Node2D("main"), screen_(std::move(screen)) {
  engine::Node2D* entities = test_arena::build(*this, 5).entity_container;
  auto* player = entities->add_child(std::make_unique<Player>());
  // Half the arena's cells times the size of a cell: the middle of the arena.
  player->position = {test_arena::WIDTH * test_arena::CELL * 0.5f,
                      test_arena::HEIGHT * test_arena::CELL * 0.5f};
  player->state = STATES::IDLE;
  player->show();
  // The index counts from 0, so 4 is the fifth wave.
  add_child(std::make_unique<MobSystem>())->wave_index = WAVE_INDEX;
  hud_ = add_child(std::make_unique<Hud>());
}

void PopupsTestScene::_ready() {
  // Adds a Gui only when the tree has none yet.
  if (!engine::ui::Gui::find(get_tree())) add_child(std::make_unique<engine::ui::Gui>());
  global().set_nodes_refs();
  fill_run_log();
  // The HUD has started by the next frame.
  get_tree()->create_timer(0.0, true)->timeout.connect(this, [this] {
    if (!open_screen(screen_)) engine::log_error("Unknown screen of the popups test scene: " + screen_);
  });
}

void PopupsTestScene::fill_run_log() {
  Global& g = global();
  // Must come first, or it would wipe the figures set below.
  g.reset_data();
  g.time_ellapsed = 754;
  g.kills = 1287;
  g.log_data["coins"] = 2345;
  g.log_data["player_level"] = 9;
  g.log_data["player_damage_taken"] = 611.4;
  g.log_data["player_deaths"] = 2;
  const std::pair<const char*, double> spells[] = {
      {"light_ball", 15230.0}, {"ice_ball", 4410.0}, {"shield", 1234.0}, {"fire_ball", 980.0}};
  for (const auto& [id, damage] : spells) g.log_spell_damage(id, damage);
  g.log_spell_level("light_ball", 5);
  g.log_spell_level("ice_ball", 3);
  g.log_spell_level("shield", 2);
  g.log_spell_level("fire_ball", 0);
  g.log_item_level("leather_boots", 2);
  g.log_item_level("arcane_tome", 1);
  // A run that picked up pace and beat two bests: the kills grow with the square of the time.
  const int seconds = g.time_ellapsed, kills = g.kills;
  // Plays the run's clock through second by second, logging the kills at each step. At 377 of 754
  // seconds, half the time, the kills are a quarter of 1287, cut from 321.75 to 321; at 754 they
  // reach 1287.
  for (g.time_ellapsed = 1; g.time_ellapsed <= seconds; ++g.time_ellapsed) {
    g.kills = int(double(kills) * g.time_ellapsed * g.time_ellapsed / (double(seconds) * seconds));
    g.log_kill_time();
  }
  // The loop ends with the clock at 755, one past the run's end, so the saved values go back
  // before `run_entry` reads them.
  g.time_ellapsed = seconds;
  g.kills = kills;
  g.last_run = run_entry(g, WAVE_INDEX);
  // Added after the assignment above, which replaces the whole entry.
  g.last_run["new_bests"] = {"wave", "kills"};
}

// False means an unknown name or a popup the HUD doesn't have. For the screens over the pause
// screen, true only says that the opening has begun, as the rest follows in a timer's callback.
bool PopupsTestScene::open_screen(const std::string& screen) {
  if (screen == "pause") {
    hud_->_on_pause_button_pressed();
  } else if (screen == "help" || screen == "settings" || screen == "controls") {
    // Over the pause screen, which shows one frame after its opening.
    auto* pause = hud_->get_node_as<PausePopup>("pause_popup");
    if (!pause) return false;
    pause->open();
    // `screen` is copied into the callback, since the caller's string may be gone when it runs.
    get_tree()->create_timer(0.0, true)->timeout.connect(this, [pause, screen] {
      if (screen == "help") {
        pause->_on_help_button_pressed();
        return;
      }
      pause->_on_settings_button_pressed();
      if (auto* settings = dynamic_cast<SettingsPopup*>(pause->get_settings_popup());
          settings && screen == "controls")
        settings->_set_active_tab(SettingsPopup::CONTROLS);
    });
  } else if (screen == "quit") {
    hud_->_on_close_requested();
  } else if (screen == "dead" || screen == "dead_charts") {
    auto* dead = hud_->get_node_as<DeadPopup>("dead_popup");
    if (!dead) return false;
    dead->open();
    // The charts belong to the summary, so it is opened first and the button's handler called
    // after.
    if (screen == "dead_charts") dead->_on_charts_button_pressed();
  } else if (screen == "wave") {
    auto* banner = hud_->get_node_as<WaveCompletedScreen>("wave_completed_popup");
    if (!banner) return false;
    banner->open(WAVE_INDEX);
  } else {
    return false;
  }
  return true;
}

}  // namespace game
