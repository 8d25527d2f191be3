#pragma once
// The interface layer of a run, drawn over the game world: health and experience
// as text and bars, level and wave, the clock, unspent upgrade points, kills and
// coins, the three slot bars, the toasts, and the run's screens, which it opens
// (upgrade, pause, quit, wave completed, death summary), and the chest screen, which
// opens by itself. It counts the run's kills and seconds, hides while the player is
// dead, answers the window's close request, and turns the actions "pause" and
// "ui_open_upgrade" into its two buttons. It pauses the run as the pause button
// would when the window loses the focus (the app goes to the background, the browser
// tab is hidden) or when the player's joypad goes away.
//
// The game scene adds it as `main/hud`; the hub then registers its slot bars and
// toast container (`Global::set_nodes_refs`). Its main container's theme carries the
// interface font of the current language.

#include <memory>
#include <string>

#include "engine/core/timer.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_progress_bar.h"
#include "engine/ui/theme.h"

namespace game {

class HudScreen;
class WaveCompletedScreen;

class Hud : public engine::CanvasLayer {
 public:
  static constexpr const char* SCENE = "src/hud/hud";
  // The screens it opens, made from these scenes when they are registered (a
  // stand-in holds the place until then).
  static constexpr const char* UPGRADE_POPUP_SCENE = "src/popup/upgrade_popup/upgrade_popup";
  static constexpr const char* PAUSE_POPUP_SCENE = "src/popup/pause_popup/pause_popup";
  static constexpr const char* QUIT_POPUP_SCENE = "src/popup/quit_popup/quit_popup";
  static constexpr const char* WAVE_COMPLETED_POPUP_SCENE =
      "src/popup/wave_completed_popup/wave_completed_popup";
  static constexpr const char* DEAD_POPUP_SCENE = "src/popup/dead_popup/dead_popup";
  // Opens by itself on the hub's `chest_collected`; the HUD only gives it its place.
  static constexpr const char* CHEST_POPUP_SCENE = "src/popup/chest_popup/chest_popup";
  static constexpr double DEAD_POPUP_DELAY = 1.3;
  static constexpr int LAYER = 10;

  Hud();

  // Opens the pause screen, unless the game is already paused.
  void _on_pause_button_pressed();
  void _on_upgrade_button_pressed();
  // The window asks to close: the program ends when the pause screen is open,
  // otherwise the quit popup asks.
  void _on_close_requested();
  // The window lost the focus, or the player's joypad went away: the pause screen
  // opens while the mage lives; nothing else changes.
  void _on_run_interrupted();

  // "Level N" and "Wave M" on two lines, in the current language.
  std::string level_text() const;

  engine::ui::Control* get_container() const { return container_; }
  const std::shared_ptr<engine::ui::Theme>& get_theme() const { return theme_; }

 protected:
  void _ready() override;
  void _exit_tree() override;

 private:
  void build_layout();
  void place_screens();
  void apply_language();
  void _on_container_resized();
  void _on_start();
  void _on_unhandled_input(const engine::InputEvent& event);
  void _on_clock_timer_timeout();

  void _on_player_exp_changed();
  void _on_player_level_changed();
  void _on_player_upgrade_points_changed();
  void _on_player_health_changed();
  void _on_player_coins_changed(double amount);
  void _on_enemy_died(engine::Node* body);
  void _on_player_deaded();
  void _on_player_spawned();
  void _on_mob_wave_completed(int wave_index);
  void _on_settings_changed(std::string category, std::string key);
  void _on_upgrade_popup_hidden();

  HudScreen* screen(const char* path) const;

  std::shared_ptr<engine::ui::Theme> theme_;
  engine::ui::Control* container_ = nullptr;
  engine::ui::Label* level_ = nullptr;
  engine::ui::Label* elapsed_label_ = nullptr;
  engine::ui::Label* exp_label_ = nullptr;
  engine::ui::Label* health_label_ = nullptr;
  engine::ui::Label* upgrades_label_ = nullptr;
  engine::ui::Label* kills_label_ = nullptr;
  engine::ui::Label* coins_label_ = nullptr;
  engine::ui::TextureProgressBar* exp_bar_ = nullptr;
  engine::ui::TextureProgressBar* health_bar_ = nullptr;
  engine::ui::Control* actions_container_ = nullptr;
  engine::Timer* clock_timer_ = nullptr;
  engine::ScopedConnection input_connection_;
  engine::ScopedConnection close_connection_;
  engine::ScopedConnection focus_connection_;
  bool mage_dead_ = false;
};

}  // namespace game
