#pragma once
// The screen a chest opens, a child of the HUD: over the paused game a chest opens, a
// narrow window rises out of it and a reel of reward icons rolls through the window
// until it stops on one, which the player gets at once and for free (a new spell, a
// spell level, a new item, an item level or a consumable); the reward's name and
// description show under the chest, and the screen closes by itself a second later.
// It opens on the hub's `chest_collected`. Any key, joypad button, mouse button or
// touch during the roll cuts it short; nothing else of the input reaches the game
// while it is open, and nothing closes it early.
//
// The reel stops after a fixed travel, so where it stops depends only on the number
// of candidates; they are shuffled, which makes every candidate equally likely.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/input/input_event.h"
#include "engine/ui/popup.h"
#include "engine/ui/theme.h"
#include "src/classes/consumable_data.h"
#include "src/classes/item_data.h"
#include "src/classes/spell_data.h"
#include "src/hud/hud_screen.h"
#include "src/popup/chest_popup/chest_layout.h"

namespace game {

class Player;

class ChestPopup : public engine::ui::Popup, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/popup/chest_popup/chest_popup";
  static constexpr double OPEN_DELAY = 0.2;
  static constexpr double RISE_TIME = 0.2;
  static constexpr double ROLL_DELAY = 0.3;
  static constexpr double FOUND_TIME = 1.0;
  // Where the window rises to from the chest: its top-left corner.
  static constexpr engine::Vec2 WINDOW_OFFSET{-20.0f, -90.0f};
  // What one key, button or touch adds to the reel's speed: enough to end the roll.
  static constexpr double CUT_SHORT_VEL = 1000.0;

  enum class Phase { CLOSED, OPENING, RISING, ROLLING, FOUND };

  ChestPopup();

  // Pauses the game, shows the closed chest and builds the reel; the chest opens
  // 0.2 s later. A chest taken while the screen is open is opened right after it.
  void open() override;
  // Hides the screen and un-pauses the game.
  void hide();

  // The catalogues, in ascending `sort_order`, taken once when the screen starts.
  std::vector<std::shared_ptr<SpellData>> spells;
  std::vector<std::shared_ptr<ItemData>> items;
  std::vector<std::shared_ptr<ConsumableData>> consumables;
  // This chest's candidates, shuffled, and their icons on the reel in the same order.
  std::vector<std::shared_ptr<DataRecord>> data;
  std::vector<engine::ui::Control*> nodes;

  float margin_y = 40.0f;
  // Pixels per second at 60 ticks per second.
  double step_speed = 300.0;
  // In icon spacings.
  double step_lenght = 10.0;
  double step_vel = 0.0;
  double steps_count = 0.0;
  double step_current = 0.0;
  int half_y = 0;
  float start_position_y = 0.0f;
  float end_position_y = 0.0f;

  Phase get_phase() const { return phase_; }
  // The candidate the reel stopped on; null before.
  const std::shared_ptr<DataRecord>& get_found() const { return found_; }
  const ChestLayout& get_layout() const { return layout_; }

 protected:
  void _ready() override;
  void _exit_tree() override;
  void _physics_process(double delta) override;

 private:
  void build_reel();
  void start_roll();
  void stop_reel();
  void _process_found(const std::shared_ptr<DataRecord>& record);
  // The reward's name, what it became and its description, under the chest.
  void show_reward(const DataRecord& record, const DataRecord& shown, bool is_new);
  void apply_language();
  Player* player() const;

  void _on_chest_collected();
  void _on_timer_timeout();
  void _on_chest_sprite_animation_finished();
  void _on_tween_finished();
  void _on_input_event(const engine::InputEvent& event);
  void _on_settings_changed(std::string category, std::string key);

  std::shared_ptr<engine::ui::Theme> theme_;
  ChestLayout layout_;
  engine::Tween* tween_;
  engine::Timer* timer_;
  engine::AudioPlayer* sfx_open_;
  engine::AudioPlayer* sfx_roll_;
  engine::AudioPlayer* sfx_done_;
  Phase phase_ = Phase::CLOSED;
  std::shared_ptr<DataRecord> found_;
  // Chests taken while this one was open, opened one after another.
  int chests_waiting_ = 0;
  engine::ScopedConnection input_connection_;
};

}  // namespace game
