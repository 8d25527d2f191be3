#pragma once
// Tracks which input source the player used last (keyboard, joypad or touch). The
// tracking itself comes with the input controls.

#include "engine/core/node.h"

namespace game {

class InputSource : public engine::Node {
 public:
  InputSource();
};

}  // namespace game
