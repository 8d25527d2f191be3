/*
 * Turns window signals into input events, asking at each one whether platform events are ignored,
 * so that switch may change after connecting.
 */
#include "src/main/window_events.h"

#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace game {

void forward_window_events(engine::Window& window, engine::Input& input) {
  // The handlers keep a reference to the input, so it must outlive the connections.
  auto resize = [&input](engine::ScreenSize screen) {
    if (input.platform_events_ignored()) return;
    input.push_event(engine::InputEvent::screen_resize({float(screen.width), float(screen.height)}));
  };
  resize(window.screen_size());
  window.screen_changed.connect(resize);
  window.focus_changed.connect([&input](bool focused) {
    if (!input.platform_events_ignored()) input.push_event(engine::InputEvent::window_focus(focused));
  });
}

}  // namespace game
