#pragma once
// The project's names for the 32 collision layers, read at start-up from the game's
// set-up. Layer numbers count from 1, as designers write them; bit i is layer i + 1.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayerNames {
 public:
  static constexpr int LAYER_COUNT = 32;

  // names[i] names layer i + 1; missing and empty entries leave a layer unnamed.
  static void set(const std::vector<std::string>& names);
  // "" for an unnamed layer or a number outside 1..32.
  static const std::string& name(int layer);
  // The bit index (layer − 1) of the first layer so named, or -1.
  static int bit(std::string_view name);
  // The mask with that layer's bit, or 0 for an unknown name.
  static uint32_t mask(std::string_view name);
};

}  // namespace engine
