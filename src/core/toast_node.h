#pragma once
// What the hub's toast limit needs of a toast (the HUD's toast scene derives from it):
// the fields set before it starts, whether it has begun to leave, and sending it away.
// A control, since toasts stack in the HUD's toast container.

#include <string>

#include "engine/ui/control.h"

namespace game {

class ToastNode : public engine::ui::Control {
 public:
  static constexpr int TYPE_INFO = 0;
  static constexpr int TYPE_ERROR = 1;

  using engine::ui::Control::Control;

  std::string text;
  double timeout = 2.0;
  int type = TYPE_INFO;
  // Set once the toast has started to leave.
  bool mark_for_destroy = false;

  // Starts leaving; the toast frees itself when it is gone.
  virtual void destroy() = 0;
};

}  // namespace game
