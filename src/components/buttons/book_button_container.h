#pragma once
// A row or column of controls that plays the focus sound when the focus moves from
// one of its controls to another (keys, joypad, mouse). It stays silent when the
// focus first enters it (a screen opening) and for a click, which focuses and
// presses a button at once and plays only the press sound.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace game {

class BookButtonContainer : public engine::ui::BoxContainer {
 public:
  explicit BookButtonContainer(std::string name = "book_button_container", bool vertical = true);

  engine::Handle<engine::ui::Control> last_focus_control;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _visibility_changed() override;

 private:
  void _on_focus_owner_changed(engine::ui::Control* control);
  bool holds(const engine::ui::Control* control) const;
  void play_focus_sound_unless_pressed(engine::Handle<engine::ui::Control> button);

  engine::ScopedConnection focus_connection_;
};

}  // namespace game
