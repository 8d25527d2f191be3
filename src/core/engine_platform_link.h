#pragma once
// The platform link of a real run: the engine's window, mixer and input, each found as
// the one currently open (`Window::current()`, `AudioServer::current()`,
// `Input::current()`); whatever is not open (a headless run) is skipped.

#include <functional>

#include "engine/core/signal.h"
#include "src/core/platform_link.h"

namespace game {

class EnginePlatformLink : public PlatformLink {
 public:
  // Listens to the joypad connections and the touch mode of the input open now, if any.
  EnginePlatformLink();

  void set_fullscreen(bool fullscreen) override;
  void set_bus_volume_db(std::string_view bus, double db) override;
  void set_bus_mute(std::string_view bus, bool mute) override;
  std::vector<int> connected_joypads() const override;
  std::string joypad_guid(int device_id) const override;
  void bind_joypads_to_device(int device_id) override;
  bool has_touchscreen() const override;
  // Closes the window, or calls `on_quit` when one is set (headless runs).
  void quit() override;

  std::function<void()> on_quit;

 private:
  engine::ScopedConnection joypads_;
  engine::ScopedConnection touch_first_;
};

}  // namespace game
