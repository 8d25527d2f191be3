#pragma once
// A short message that slides down into its container, stays for `timeout` seconds
// and slides back up while fading, then frees itself. Error toasts have a red
// background. It is as wide as its text, up to the container's width, where the text
// wraps onto more lines. Runs while the game is paused (the upgrade screen announces
// purchases over a paused game).

#include <string>

#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "src/core/toast_node.h"

namespace game {

class Toast : public ToastNode {
 public:
  static constexpr const char* SCENE = "src/components/toast/toast";
  // "#b4cc7171": red 0xcc, green and blue 0x71, alpha 0xb4.
  static constexpr engine::Color ERROR_COLOR = engine::Color::rgba8(0xcc, 0x71, 0x71, 0xb4);
  static constexpr engine::Color INFO_COLOR = engine::Color::rgba8(0x13, 0x13, 0x13, 0xc8);

  explicit Toast(std::string name = "toast");

  // Makes the column the toasts of a screen stack in: across the top of the screen,
  // over the HUD's clock row, where it hides no control; the toasts stand centred in it.
  static std::unique_ptr<engine::ui::VBoxContainer> make_container();

  double position_anim_duration = 0.3;
  double phade_anim_duration = 0.5;

  // Sends the toast away; it frees itself 0.3 s later.
  void destroy() override;
  // Replaces the text and fits the size again.
  void set_text(const std::string& value);

  engine::ui::Control* get_container() const { return container_; }
  engine::ui::Label* get_label() const { return label_; }
  engine::ui::ColorRect* get_color_rect() const { return color_rect_; }
  engine::Timer* get_timeout_timer() const { return timeout_timer_; }

 protected:
  void _ready() override;

 private:
  void fit_size();
  // The y where the container hides, above the toast.
  float hidden_y() const;
  void set_container_y(float y);
  void set_alpha(float alpha);
  void _on_timeout_timer_timeout();

  engine::ui::Control* container_;
  engine::ui::ColorRect* color_rect_;
  engine::ui::Label* label_;
  engine::Timer* timeout_timer_;
  engine::Tween* tween_;
  engine::Vec2 start_minimum_size_;
};

}  // namespace game
