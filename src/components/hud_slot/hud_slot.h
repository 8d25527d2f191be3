#pragma once
// One framed picture of the HUD's bars: the icon (`texture_rect`), its level as text
// (`label`) and a gauge drawn over the icon (`cooldown`). Bars may remove the label
// or the gauge for good; the frame picture can be swapped (the ultimate's ready
// frame). An empty slot is tinted and shows neither icon, label nor gauge.

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "src/components/timed_modifier/modifier_icon_bar.h"

namespace game {

class HudSlot : public engine::ui::Control, public ModifierIconSlot {
 public:
  static constexpr const char* SCENE = "src/components/hud_slot/hud_slot";
  static constexpr const char* FRAME = "assets/ui/hud/hud_slot_bg.png";
  static constexpr const char* FRAME_READY = "assets/ui/hud/hud_slot_green_bg.png";
  // The frame's size; the icon sits in its middle.
  static constexpr engine::Vec2 SIZE{22.0f, 22.0f};
  // "#6affffff": white at alpha 0x6a, the bars' default empty look.
  static constexpr engine::Color EMPTY_SLOT_COLOR = engine::Color::rgba8(255, 255, 255, 0x6a);

  explicit HudSlot(std::string name = "hud_slot");

  engine::ui::TextureRect* get_texture_rect() const;
  // Null once a bar removed them.
  engine::ui::Label* get_label() const;
  engine::ui::TextureProgressBar* get_cooldown() const;

  // The gauge's value, then its maximum.
  void set_progress(double value, double max_value) override;

  // The picture the frame is drawn with (a path of the texture store).
  void set_frame(const std::string& path);
  const std::string& get_frame() const { return frame_path_; }

  // Icon (a picture path), level text and gauge shown, no tint.
  void show_filled(const std::string& icon, const std::string& level_text);
  // Icon, label and gauge hidden, tinted `empty_color`.
  void show_empty(engine::Color empty_color);
  // The gauge becomes a strip along the icon's foot that empties as time runs out
  // (timed consumables), instead of a shade over the part still cooling down.
  void use_time_left_gauge();

  engine::Vec2 get_minimum_size() const override { return SIZE; }
  std::string_view theme_type() const override { return "HudSlot"; }
  void _draw(engine::Canvas& canvas) override;

 private:
  std::string frame_path_;
  std::shared_ptr<const engine::Texture> frame_;
};

}  // namespace game
