#pragma once
// What the hub and the settings need of the window, the audio mixer and the input
// devices, behind one small interface, so that the rules can be driven headless and
// checked in tests. The engine's window, audio and input modules plug in a real link;
// `PlatformLink` itself does nothing and reports no devices.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace game {

class PlatformLink {
 public:
  virtual ~PlatformLink() = default;

  virtual void set_fullscreen(bool /*fullscreen*/) {}
  // Buses "Master", "Music", "SFX".
  virtual void set_bus_volume_db(std::string_view /*bus*/, double /*db*/) {}
  virtual void set_bus_mute(std::string_view /*bus*/, bool /*mute*/) {}

  // Device ids of the connected joypads, in the order the platform reports them.
  virtual std::vector<int> connected_joypads() const { return {}; }
  virtual std::string joypad_guid(int /*device_id*/) const { return {}; }
  // Binds every joypad button and axis binding of every input action to the device.
  virtual void bind_joypads_to_device(int /*device_id*/) {}
  // The platform's hint that the device is used by touch.
  virtual bool has_touchscreen() const { return false; }

  // Ends the program (after the current frame).
  virtual void quit() {}

  // (device_id, connected)
  engine::Signal<int, bool> joypad_connection_changed;
  // The hint changed: the player took to the screen, or back to keys or a mouse.
  engine::Signal<bool> touchscreen_changed;
};

}  // namespace game
