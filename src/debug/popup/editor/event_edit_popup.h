#pragma once
// The wave editor's small window for editing one wave event as JSON: an area
// "content" that the editor fills with its text editor, and "footer/save_button".
// Escape closes it without saving.

#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/popup.h"

namespace game {

class EventEditPopup : public engine::ui::Popup {
 public:
  // The size it asks for: the screen may cut it (a portrait screen is narrower).
  static constexpr engine::Vec2 CONTENT_SIZE{300.0f, 170.0f};

  EventEditPopup();

  engine::ui::Control* get_content() const { return content_; }
  engine::ui::Button* get_save_button() const { return save_button_; }

 protected:
  void _gui_input(const engine::ui::UiEvent& event) override;

 private:
  engine::ui::Control* content_;
  engine::ui::Button* save_button_;
};

}  // namespace game
