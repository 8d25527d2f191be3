/*
 * Keeps one process-wide table of layer names and looks entries up by number or by name.
 */
#include "engine/physics/layer_names.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

std::array<std::string, LayerNames::LAYER_COUNT>& table() {
  static std::array<std::string, LayerNames::LAYER_COUNT> names;
  return names;
}

}  // namespace

void LayerNames::set(const std::vector<std::string>& names) {
  // Every entry is written, so names left from an earlier, longer list are cleared.
  for (size_t i = 0; i < table().size(); ++i) table()[i] = i < names.size() ? names[i] : std::string{};
}

const std::string& LayerNames::name(int layer) {
  static const std::string none;
  return layer >= 1 && layer <= LAYER_COUNT ? table()[size_t(layer - 1)] : none;
}

int LayerNames::bit(std::string_view name) {
  if (name.empty()) return -1;
  for (size_t i = 0; i < table().size(); ++i) {
    if (table()[i] == name) return int(i);
  }
  return -1;
}

uint32_t LayerNames::mask(std::string_view name) {
  const int b = bit(name);
  // A name on layer 3 has bit 2 and gives mask 4.
  return b < 0 ? 0u : 1u << b;
}

}  // namespace engine
