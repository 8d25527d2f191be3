#pragma once
// The game's standard button, used for tabs, grid entries, actions and menu entries,
// and driven alike by keys, joypad, mouse and touch. Its background is tinted
// `bg_color`; under the mouse it darkens, a press flashes a highlight over it, the
// focus shows the game's focus frame (pulsing), and a disabled button fades. In toggle mode the
// highlight stays while the button is on, and a press on a button that is on is
// ignored (it only reports `pressed_again`, so a screen can move the focus on). It
// plays the press sound; its label follows the language.

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "engine/render/texture.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"

namespace game {

class BookButton : public engine::ui::BaseButton {
 public:
  static constexpr const char* SCENE = "src/components/book_button/book_button";
  static constexpr const char* BG = "assets/ui/hud/book_button_bg.png";
  static constexpr const char* PRESSED = "assets/ui/hud/book_button_pressed.png";

  // The focus frame's resting place, in the button's space.
  struct SelectedSizes {
    engine::Vec2 size;
    engine::Vec2 position;
  };

  explicit BookButton(std::string name = "book_button");

  // A translation key; the label shows its translation and the size fits again.
  void set_text_label(std::string key);
  // Translates the label again and fits the size to it (a new language or font).
  void refresh_text();
  const std::string& get_text_label() const { return text_label_; }
  void set_icon_texture(std::shared_ptr<const engine::Texture> texture);
  // The background picture (a nine-patch frame), tinted `bg_color`.
  void set_bg_texture(std::shared_ptr<const engine::Texture> texture);
  // Also tints the press highlight a shade darker (hidden until a press). Screens mark
  // states with it (the active tab, the chosen entry); the focus frame keeps its colour.
  void set_bg_color(engine::Color color);
  engine::Color get_bg_color() const { return bg_color_; }
  void set_label_color(engine::Color color);

  float hover_shift_color = 0.05f;
  float pressed_shift_color = 0.05f;

  // True from a press until its release; screens read it to tell a click from a
  // focus move.
  bool pressing = false;
  bool mouse_hover = false;
  // A press on a toggle that is already on: the button stays as it is.
  engine::Signal<> pressed_again;
  engine::Vec2 initial_min_size;
  SelectedSizes selected_sizes;

  engine::ui::Label* get_label() const { return label_; }
  engine::ui::TextureRect* get_fg() const { return fg_; }
  engine::ui::Panel* get_bg() const { return bg_; }
  engine::ui::Panel* get_bg_pressed() const { return bg_pressed_; }
  engine::ui::Panel* get_selected() const { return selected_; }

  // Each channel less `shift`, alpha kept.
  static engine::Color darker(engine::Color color, float shift);

  std::string_view theme_type() const override { return "BookButton"; }

 protected:
  // The look of the layout: a subclass may swap the pictures before `_ready`.
  BookButton(std::string name, const char* bg, const char* pressed);

  void _ready() override;
  void _process(double delta) override;
  void _gui_input(const engine::ui::UiEvent& event) override;
  void _focus_entered() override;
  void _focus_exited() override;
  void _mouse_entered() override;
  void _mouse_exited() override;
  void _visibility_changed() override;
  void _resized() override;

 private:
  void fit_size();
  void update_look();
  void build_pulse();
  void rest_selected();
  void _on_button_down();
  void _on_button_up();

  std::string text_label_;
  engine::Color bg_color_ = engine::Color::rgba8(0x6b, 0x3e, 0x75);
  engine::Color label_color_ = engine::Color::rgba8(0xac, 0xaa, 0xaa);
  bool initial_min_size_taken_ = false;
  // The font the text was last measured with.
  std::shared_ptr<const engine::FontStack> measured_font_;

  engine::ui::Panel* bg_;
  engine::ui::Panel* bg_pressed_;
  engine::ui::TextureRect* fg_;
  engine::ui::Label* label_;
  engine::ui::Panel* selected_;
  engine::Tween* selected_tween_;
  engine::Tween* pressed_tween_;
};

}  // namespace game
