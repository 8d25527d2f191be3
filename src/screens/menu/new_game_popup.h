#pragma once
// The new game screen: a save slot (the first empty one is chosen when it opens, else
// slot 0) and a difficulty (kept from one opening to the next), then start: the slot
// is reset for a new run at that difficulty, whatever it held, and the game scene
// is entered.

#include <optional>

#include "src/screens/menu/slot_popup.h"

namespace game {

class NewGamePopup : public SlotPopup {
 public:
  NewGamePopup();

  // An index into `difficulties()`.
  int selected_difficulty = 1;
  std::optional<int> selected_slot;

  void open() override;
  void _on_slot_pressed(int index);
  void _on_difficulty_pressed(int index);
  void _on_new_game_button_pressed();

  BookButtonContainer* get_difficulty_controls() const { return difficulty_controls_; }
  SolidButton* get_new_game_button() const { return new_game_button_; }
  SolidButton* get_difficulty_button(int index) const;

 private:
  void show_chosen_slot();

  BookButtonContainer* difficulty_controls_ = nullptr;
  SolidButton* new_game_button_ = nullptr;
};

}  // namespace game
