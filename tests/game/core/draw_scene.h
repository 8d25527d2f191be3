#pragma once
// One picture of a whole scene tree, drawn as the headless game draws its frames, for
// tests that look at the layout or the pixels of a screen.

#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/math/rect2.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/control.h"

namespace game::test {

// Null when no headless renderer can be made.
std::unique_ptr<engine::HeadlessRenderer> draw_scene(const engine::SceneTree& tree,
                                                     engine::ScreenSize size = engine::LANDSCAPE_SCREEN);

// How many pixels of the game's focus colour lie on the edge of `rect`: the band from
// 2 pixels inside it to `outside` pixels outside (the focus frame's pulse grows out).
int focus_pixels_around(const engine::Image& image, const engine::Rect2& rect, int outside);
// Every button shown inside `screen`: the focused one framed in the focus colour all
// round, the others not (a chosen or toggled button included).
void expect_one_focus_look(const engine::HeadlessRenderer& renderer, const engine::ui::Control& screen,
                           const std::string& what);
// Every text shown inside `screen` is drawn within its label, and every label within
// `screen`: no text runs past its box or is cut by the screen's edge.
void expect_texts_fit(const engine::ui::Control& screen, const std::string& what);

}  // namespace game::test
