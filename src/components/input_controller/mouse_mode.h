#pragma once
// Shows the mouse cursor while the mouse is used and hides it for the joypad, in the
// scenes that hold one (the menus), as the input source tracking does in a run.

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

class MouseMode : public engine::Node {
 public:
  static constexpr const char* SCENE = "src/components/mouse_mode/mouse_mode";

  MouseMode();

 protected:
  void _enter_tree() override;

 private:
  engine::ScopedConnection input_connection_;
};

}  // namespace game
