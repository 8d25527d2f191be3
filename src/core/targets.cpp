#include "src/core/targets.h"

namespace game {

Targets::Targets() : engine::Node("Targets") {}

}  // namespace game
