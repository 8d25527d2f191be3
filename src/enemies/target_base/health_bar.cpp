/*
 * Draws a bar centred on the node's origin and works out how much of it to fill. The constructor
 * hides it and ties the timer's timeout to hiding it again.
 */
#include "src/enemies/target_base/health_bar.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace game {

namespace {
const engine::Color TRACK = *engine::Color::parse("#0e0a16");
const engine::Color EMPTY = *engine::Color::parse("#6e1a2a");
const engine::Color FILL = *engine::Color::parse("#b8303a");
}  // namespace

HealthBar::HealthBar(float width_) : engine::Node2D("health_bar"), width(width_) {
  set_drawing();
  hide_timer = add_child(std::make_unique<engine::Timer>("health_bar_hide_timer", 1.5, true, false));
  hide_timer->timeout.connect(this, [this] { hide(); });
  hide();
}

double HealthBar::get_ratio() const {
  // An empty or inverted range counts as empty, which also keeps the division below from a zero
  // divisor.
  if (max_value <= min_value) return 0.0;
  return std::clamp((value - min_value) / (max_value - min_value), 0.0, 1.0);
}

void HealthBar::_draw(engine::Canvas& canvas) {
  const float left = -width * 0.5f;
  canvas.draw_rect({left - 1.0f, -1.0f, width + 2.0f, 4.0f}, TRACK);
  canvas.draw_rect({left, 0.0f, width, 2.0f}, EMPTY);
  // At least one pixel stays lit, even at ratio 0: at width 14, a ratio of 0.05 gives 0.7 and is
  // drawn as 1.
  const float filled = std::max(1.0f, float(get_ratio()) * width);
  canvas.draw_rect({left, 0.0f, filled, 2.0f}, FILL);
}

std::optional<engine::Rect2> HealthBar::get_draw_rect() {
  // Must cover the track, the largest rectangle `_draw` paints: at width 14, x from -8 to 8 and y
  // from -1 to 3.
  return engine::Rect2{-width * 0.5f - 1.0f, -1.0f, width + 2.0f, 4.0f};
}

}  // namespace game
