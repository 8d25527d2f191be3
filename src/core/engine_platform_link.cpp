/*
 * Passes each request on to whichever window, audio server or input is current at the moment of
 * the call, so no engine object is held between calls. News from the input travels the other way:
 * the constructor connects to two of its signals and emits them again as the link's own. That
 * connecting happens once, so an input has to be current before the link is made for those signals
 * to arrive.
 */
#include "src/core/engine_platform_link.h"

#include "engine/audio/audio_server.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace game {

EnginePlatformLink::EnginePlatformLink() {
  if (engine::Input* input = engine::Input::current()) {
    // The lambda captures this, so the connection is kept in a member and shares the link's
    // lifetime. Listeners get the device number alone, not the pad record.
    joypads_ = input->joy_connection_changed.connect([this](const engine::JoypadInfo& pad, bool connected) {
      joypad_connection_changed.emit(pad.device, connected);
    });
    touch_first_ =
        input->touch_first_changed.connect([this](bool touch) { touchscreen_changed.emit(touch); });
  }
}

void EnginePlatformLink::set_fullscreen(bool fullscreen) {
  if (engine::Window* window = engine::Window::current()) window->set_fullscreen(fullscreen);
}

void EnginePlatformLink::set_bus_volume_db(std::string_view bus, double db) {
  if (engine::AudioServer* audio = engine::AudioServer::current()) {
    audio->set_bus_volume_db(audio->get_bus_index(bus), float(db));
  }
}

void EnginePlatformLink::set_bus_mute(std::string_view bus, bool mute) {
  if (engine::AudioServer* audio = engine::AudioServer::current())
    audio->set_bus_mute(audio->get_bus_index(bus), mute);
}

std::vector<int> EnginePlatformLink::connected_joypads() const {
  std::vector<int> ids;
  if (const engine::Input* input = engine::Input::current()) {
    for (const engine::JoypadInfo& pad : input->get_connected_joypads()) ids.push_back(pad.device);
  }
  return ids;
}

std::string EnginePlatformLink::joypad_guid(int device_id) const {
  const engine::Input* input = engine::Input::current();
  // No input and no pad for this id both end in an empty string, so a caller comparing ids must
  // rule out an empty wanted value first.
  const engine::JoypadInfo* pad = input ? input->get_joypad(device_id) : nullptr;
  return pad ? pad->guid : std::string();
}

void EnginePlatformLink::bind_joypads_to_device(int device_id) {
  if (engine::Input* input = engine::Input::current())
    input->get_input_map().set_joypad_device_for_all_actions(device_id);
}

bool EnginePlatformLink::has_touchscreen() const {
  const engine::Input* input = engine::Input::current();
  return input && input->is_touch_first_device();
}

void EnginePlatformLink::quit() {
  // A set callback replaces closing the window, even when a window is open.
  if (on_quit) {
    on_quit();
  } else if (engine::Window* window = engine::Window::current()) {
    window->close();
  }
}

}  // namespace game
