#pragma once
// The dynamic value of the game's data: content records, modifier records, saves and
// wave plans are ordered JSON (keys keep their order). This names the type only, so the
// object model and the headers that pass values by reference stay free of the JSON
// library; code that builds, reads or holds values includes engine/core/value_json.h.

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Value = nlohmann::ordered_json;

}  // namespace engine
