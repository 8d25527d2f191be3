#pragma once
// A scene that shows what the drawing layer does, to look at in a window or in a
// headless screenshot (`game --scene render_demo`): a tile map under a following
// camera with limits, animated sprites, a flashing and an outlined sprite, a tinted
// one, particles, a trail, and a HUD layer with marked-up text.

#include <memory>

#include "engine/core/node.h"

namespace engine {

inline constexpr const char* RENDER_DEMO_SCENE = "render_demo";

std::unique_ptr<Node> make_render_demo();
// Registers the demo under RENDER_DEMO_SCENE.
void register_render_demo_scene();

}  // namespace engine
