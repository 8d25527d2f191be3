/*
 * Builds a new style box on each call, so changing one result does not alter the look of inputs
 * styled by another.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/editor/input_styleboxflat.h"

namespace game {

std::shared_ptr<engine::ui::StyleBoxFlat> input_styleboxflat() {
  auto style = std::make_shared<engine::ui::StyleBoxFlat>(engine::Color::rgba8(0x1b, 0x1b, 0x1b),
                                                          engine::Color::rgba8(0x39, 0x33, 0x33), 1, 0, 0.0f);
  style->content_margin = {2.0f, 0.0f, 2.0f, 0.0f};
  return style;
}

}  // namespace game

#endif
