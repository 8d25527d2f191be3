/*
 * Stands in for the real platform: setters write into public fields for a test to check, and
 * getters answer from fields the test fills in. Nothing here emits a signal by itself, so a test
 * that changes `joypads` has to emit the connection change too.
 */
#pragma once
// A platform link that records what the game asked of it and plays joypads from a table.

#include <map>
#include <string>
#include <vector>

#include "src/core/platform_link.h"

namespace game::test {

class FakePlatform : public PlatformLink {
 public:
  void set_fullscreen(bool value) override { fullscreen = value; }
  // Only the last value for each bus is kept. A bus that was never set has no entry.
  void set_bus_volume_db(std::string_view bus, double db) override { bus_db[std::string(bus)] = db; }
  void set_bus_mute(std::string_view bus, bool mute) override { bus_mute[std::string(bus)] = mute; }
  std::vector<int> connected_joypads() const override {
    std::vector<int> ids;
    // The map is sorted by key, so ids come out in ascending order whatever order the test added
    // them in.
    for (const auto& [id, guid] : joypads) ids.push_back(id);
    return ids;
  }
  std::string joypad_guid(int device_id) const override {
    auto it = joypads.find(device_id);
    return it == joypads.end() ? std::string() : it->second;
  }
  void bind_joypads_to_device(int device_id) override { bound_device = device_id; }
  bool has_touchscreen() const override { return touchscreen; }
  void quit() override { ++quit_calls; }

  bool fullscreen = false;
  std::map<std::string, double> bus_db;
  std::map<std::string, bool> bus_mute;
  std::map<int, std::string> joypads;  // device id -> GUID
  // Stays -1 until the game binds its joypads to a device.
  int bound_device = -1;
  bool touchscreen = false;
  int quit_calls = 0;
};

}  // namespace game::test
