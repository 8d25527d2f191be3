#pragma once
// What the new game and continue screens share: a dimmed screen with a framed panel
// holding the title, the column of slot buttons, and a row of actions with the back
// button; the slot buttons' look; the difficulties they show; and the title font,
// which follows the language.

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/math/color.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "src/classes/global_enums.h"
#include "src/components/buttons/book_button.h"
#include "src/components/buttons/book_button_container.h"
#include "src/components/buttons/solid_button.h"
#include "src/hud/hud_screen.h"

namespace game {

class SlotPopup : public engine::ui::Popup, public HudScreen {
 public:
  struct Difficulty {
    DIFFICULTIES id;
    const char* label;  // translation key
  };
  static const std::vector<Difficulty>& difficulties();
  static constexpr int slot_size = 4;
  static constexpr float SLOT_WIDTH = 236.0f;
  static constexpr float BUTTON_HEIGHT = 20.0f;

  // Backgrounds of the slot and difficulty buttons, and the tint of the slot texts.
  engine::Color control_bg_color = engine::Color::rgba8(0x28, 0x18, 0x28);
  engine::Color text_color = engine::Color::rgba8(0xac, 0xaa, 0xaa);

  // Hides the screen (a screen may first step back within itself).
  virtual void _on_back_button_pressed();

  engine::ui::Label* get_title() const { return title_; }
  BookButtonContainer* get_slots_controls() const { return slots_controls_; }
  BookButton* get_back_button() const { return back_button_; }
  // The slot button for `index`, or null when the screen shows none for it.
  SolidButton* get_slot_button(int index) const;

 protected:
  SlotPopup(std::string name, std::string title_key);

  void _ready() override;

  // A solid button for a slot: its slot line, or the empty slot text when `slot` is null.
  SolidButton* add_slot_button(int index, const engine::Value& slot);
  // A solid button of the screen's colours with a translated label.
  SolidButton* make_solid_button(engine::Node& parent, std::string name, std::string label_key);
  // Removes the old slot buttons.
  void clear_slot_buttons();

  engine::ui::VBoxContainer* container_ = nullptr;
  engine::ui::HBoxContainer* actions_ = nullptr;

 private:
  void apply_title_font();
  void _on_settings_changed(std::string category, std::string key);

  std::string title_key_;
  engine::ui::Label* title_ = nullptr;
  BookButtonContainer* slots_controls_ = nullptr;
  BookButton* back_button_ = nullptr;
};

}  // namespace game
