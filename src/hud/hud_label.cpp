#include "src/hud/hud_label.h"

#include "engine/ui/painter.h"

namespace game {

void HudLabel::_draw(engine::Canvas& canvas) {
  const std::shared_ptr<const engine::FontStack>& font = get_theme_font();
  if (font && !get_text().empty()) {
    engine::ui::Painter painter(canvas, *this);
    // The shadow takes the text's shape whatever its colours.
    painter.text(*font, get_layout(), get_text_origin() + engine::Vec2{1.0f, 1.0f}, SHADOW);
  }
  engine::ui::Label::_draw(canvas);
}

}  // namespace game
