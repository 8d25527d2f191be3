#pragma once
// One picture of a whole scene tree, drawn as the headless game draws its frames, for
// tests that look at the layout or the pixels of a screen.

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/headless_renderer.h"

namespace game::test {

// Null when no headless renderer can be made.
std::unique_ptr<engine::HeadlessRenderer> draw_scene(const engine::SceneTree& tree,
                                                     engine::ScreenSize size = engine::LANDSCAPE_SCREEN);

}  // namespace game::test
