#include "engine/platform/browser_loop.h"

#if defined(__EMSCRIPTEN__)

#include <emscripten.h>

namespace engine {

namespace {

void run_frame(void* loop) {
  if (!static_cast<MainLoop*>(loop)->run_one_frame()) emscripten_cancel_main_loop();
}

}  // namespace

void run_in_browser(MainLoop& loop) {
  // 0 frames a second: the browser's own pace.
  emscripten_set_main_loop_arg(run_frame, &loop, 0, true);
  __builtin_unreachable();
}

}  // namespace engine

#endif
