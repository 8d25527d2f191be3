#pragma once
// The continue screen: one button per saved slot; pressing one marks the session to
// restore that slot and enters the game scene. With exactly one saved slot it
// continues that slot at once, without showing itself.

#include "src/screens/menu/slot_popup.h"

namespace game {

class ContinuePopup : public SlotPopup {
 public:
  ContinuePopup();

  void open() override;
  void _continue(int index);
};

}  // namespace game
