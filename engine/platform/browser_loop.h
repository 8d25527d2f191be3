#pragma once
// In a browser the page owns the loop: it asks for each frame when it is about to
// paint (requestAnimationFrame), so frames follow the display and stop while the tab
// is hidden. Web builds only.

#if defined(__EMSCRIPTEN__)

#include "engine/platform/main_loop.h"

namespace engine {

// Hands `loop`'s frames to the browser and never returns: the caller's locals stay
// alive for as long as the page runs. The frames stop once the loop's run is over.
[[noreturn]] void run_in_browser(MainLoop& loop);

}  // namespace engine

#endif
