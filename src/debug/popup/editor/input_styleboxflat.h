#pragma once
// The look of the wave editor's inputs: a dark box with a thin border and little
// padding, so that an input fits an event line 14 pixels high.

#include <memory>

#include "engine/ui/style_box_flat.h"

namespace game {

std::shared_ptr<engine::ui::StyleBoxFlat> input_styleboxflat();

}  // namespace game
