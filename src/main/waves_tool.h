#pragma once
// `game --tool waves`: the generated wave plans of a range of wave indices as JSON,
// keyed by wave number like the plan file, for balancing.

#include <string>

namespace game {

std::string waves_tool_text(int from, int count);

}  // namespace game
