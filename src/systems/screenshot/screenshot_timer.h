#pragma once
// A developer aid placed in a scene: given a folder, it saves a picture of the game
// view there every `interval` seconds, named after the moment it was taken and the
// view's size. Without a folder it does nothing. It keeps counting while the game is
// paused and, unless `take_shot_on_pause` is off, takes pictures then too. A folder
// that cannot be made or a picture that cannot be written is skipped silently; the
// next tick tries again.

#include <string>

#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "engine/platform/system.h"

namespace game {

class ScreenshotTimer : public engine::Node {
 public:
  static constexpr const char* SCENE = "src/systems/screenshot/screenshot_timer";

  ScreenshotTimer();

  double interval = 5.0;
  // The folder; "/" is appended when missing.
  std::string save_path;
  bool take_shot_on_pause = true;

  // "screenshot_480x270_2021-03-07_09:05:02.png".
  static std::string shot_name(const engine::LocalDateTime& when, int width, int height);

  engine::Timer* get_timer() const { return timer_; }
  void _on_timer_timeout();

 protected:
  void _ready() override;

 private:
  engine::Timer* timer_;
};

}  // namespace game
