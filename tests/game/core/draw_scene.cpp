/*
 * Draws a scene tree into a headless renderer and checks screens in two ways: by the sizes and
 * places their controls report, and by the pixels read back from a drawn frame.
 * expect_one_focus_look needs a renderer that already holds a frame of the same screen, such as
 * the one draw_scene returns. expect_texts_fit reads only the control tree and needs no picture.
 * Both walk the tree depth first and leave out a control that is not visible, together with all
 * that lies below it.
 */
#include "tests/game/core/draw_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/render/canvas_renderer.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "src/components/buttons/focus_look.h"

namespace game::test {

std::unique_ptr<engine::HeadlessRenderer> draw_scene(const engine::SceneTree& tree, engine::ScreenSize size) {
  std::unique_ptr<engine::HeadlessRenderer> renderer = engine::HeadlessRenderer::create(size);
  if (!renderer) return nullptr;
  engine::CanvasRenderer drawer;
  renderer->begin_frame();
  drawer.draw(tree, *renderer);
  return renderer;
}

// The scan is clipped to the image, so a rect partly off the picture gives a lower count. A rect
// at (10, 10) of size 20x10 with `outside` 3 scans x 7 to 32 and y 7 to 22, and skips x 12 to 27
// with y 12 to 17. A rect less than 5 pixels wide or high has no inner part, so all of it counts.
int focus_pixels_around(const engine::Image& image, const engine::Rect2& rect, int outside) {
  const uint32_t want = focus_look::COLOR.to_rgba32();
  const int x0 = std::max(0, int(rect.position.x) - outside);
  const int x1 = std::min(image.width, int(rect.end().x) + outside);
  const int y0 = std::max(0, int(rect.position.y) - outside);
  const int y1 = std::min(image.height, int(rect.end().y) + outside);
  int found = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const bool inner = x >= int(rect.position.x) + 2 && x < int(rect.end().x) - 2 &&
                         y >= int(rect.position.y) + 2 && y < int(rect.end().y) - 2;
      if (inner) continue;
      // Rows lie one after another with four bytes a pixel. The casts come before the
      // multiplication so that the index is worked out in size_t and not in int.
      const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
      // Exact comparison, alpha included: a pixel where the focus colour is blended with another
      // does not count.
      if ((uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]) == want) ++found;
    }
  }
  return found;
}

namespace {

// Visits the descendants of `node` but not `node` itself. Nodes that are not controls are passed
// through, and the children of a button are searched too.
void each_shown_button(const engine::Node& node,
                       const std::function<void(const engine::ui::BaseButton&)>& fn) {
  for (const auto& child : node.get_children()) {
    const auto* control = engine::ui::as_control(child.get());
    if (control && !control->is_visible_in_tree()) continue;
    if (const auto* button = dynamic_cast<const engine::ui::BaseButton*>(child.get())) fn(*button);
    each_shown_button(*child, fn);
  }
}

}  // namespace

void expect_texts_fit(const engine::ui::Control& screen, const std::string& what) {
  // Half a pixel of slack on each side keeps rounding in the layout from failing a text that fits.
  const engine::Rect2 bounds = screen.get_global_rect().grow(0.5f);
  // Below a clipping control (a scrolled list) a label may lie out of sight.
  const std::function<void(const engine::Node&, bool)> visit = [&](const engine::Node& node, bool clipped) {
    for (const auto& child : node.get_children()) {
      const auto* control = engine::ui::as_control(child.get());
      if (control && !control->is_visible_in_tree()) continue;
      if (const auto* label = dynamic_cast<const engine::ui::Label*>(child.get());
          label && !label->get_text().empty()) {
        const engine::Vec2 text = label->get_layout().size;
        const engine::Rect2 box = label->get_global_rect();
        const std::string quoted = what + ": \"" + label->get_text() + "\"";
        EXPECT_LE(text.x, box.size.x + 0.5f) << quoted << " is wider than its label";
        EXPECT_LE(text.y, box.size.y + 0.5f) << quoted << " is taller than its label";
        if (!clipped) {
          // The union of two rects equals the first only if the second lies inside it. With bounds
          // from -0.5 to 100.5, a box from 90 to 110 makes the union end at 110, and the check
          // fails.
          EXPECT_EQ(bounds.merge(box), bounds) << quoted << " leaves the screen";
          // Each box around the label holds it, up to the screen.
          for (const engine::Node* up = &node; up && up != &screen; up = up->get_parent()) {
            const auto* parent = engine::ui::as_control(up);
            if (!parent) continue;
            const engine::Rect2 around = parent->get_global_rect().grow(0.5f);
            EXPECT_EQ(around.merge(box), around) << quoted << " leaves its " << parent->get_name();
          }
        }
      }
      // Once set, `clipped` holds for the whole subtree. A label's own clip_contents comes too
      // late for the label itself and counts only for what is below it.
      visit(*child, clipped || (control && control->clip_contents));
    }
  };
  visit(screen, false);
}

void expect_one_focus_look(const engine::HeadlessRenderer& renderer, const engine::ui::Control& screen,
                           const std::string& what) {
  std::optional<engine::Image> image = renderer.read_pixels();
  // Stops here without a picture, since the lambda below dereferences `image` for each button.
  ASSERT_TRUE(image) << what;
  each_shown_button(screen, [&](const engine::ui::BaseButton& button) {
    const engine::Rect2 rect = button.get_global_rect();
    // Width plus height is half the way round the button. For a 100x40 button that is 140:
    // focused, it needs at least 140 pixels of the colour, and unfocused it must show fewer than
    // 35. The gap between the two limits leaves room for a few stray pixels of the same colour.
    const int edge = int(rect.size.x + rect.size.y);
    // A focused neighbour's pulse may reach into the gap beside a button, not into it.
    if (button.has_focus()) {
      EXPECT_GE(focus_pixels_around(*image, rect, 3), edge) << what << ": the focused " << button.get_name();
    } else {
      EXPECT_LT(focus_pixels_around(*image, rect, 0), edge / 4)
          << what << ": " << button.get_name() << " looks focused";
    }
  });
}

}  // namespace game::test
