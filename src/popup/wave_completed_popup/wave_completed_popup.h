#pragma once
// The banner that announces a cleared wave ("Wave 3 completed!"): it slides in from
// the right, stays a few seconds and slides out again. It neither pauses the game nor
// takes input. A child of the HUD, which opens it on the hub's `mob_wave_completed`.

#include "engine/audio/audio_player.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "src/hud/hud_screen.h"

namespace game {

class WaveCompletedPopup : public engine::ui::Control, public WaveCompletedScreen {
 public:
  static constexpr const char* SCENE = "src/popup/wave_completed_popup/wave_completed_popup";
  // How far off its resting place the banner waits: one logical screen width.
  static constexpr float SLIDE = 480.0f;
  // Below the HUD's level and wave lines, in both shapes of the screen.
  static constexpr float TOP = 62.0f;

  WaveCompletedPopup();

  // `wave_index`: the number of waves cleared so far.
  void open(int wave_index) override;

  // Seconds of each slide.
  double animation_duration = 0.4;
  // Seconds from the opening to the slide out.
  double hide_delay = 3.0;

  engine::ui::PanelContainer* get_container() const { return container_; }
  engine::ui::Label* get_label() const { return label_; }
  engine::Timer* get_hide_timer() const { return hide_timer_; }
  // How far right of its resting place the banner stands now.
  float get_shift() const { return shift_; }

 protected:
  void _ready() override;

 private:
  void set_shift(float shift);
  void show_text();
  void _on_hide_timer_timeout();

  engine::ui::PanelContainer* container_;
  engine::ui::Label* label_;
  engine::Tween* tween_;
  engine::Timer* hide_timer_;
  engine::AudioPlayer* sfx_open_;
  float shift_ = 0.0f;
  int wave_index_ = 0;
};

}  // namespace game
