#pragma once
// The thin bar over an enemy's head: a range from `min_value` to `max_value` with the
// current `value` filled in red on a dark track. Hidden until the enemy is hit; its
// child timer "health_bar_hide_timer" hides it again.

#include "engine/core/node2d.h"
#include "engine/core/timer.h"

namespace game {

class HealthBar : public engine::Node2D {
 public:
  explicit HealthBar(float width = 14.0f);

  double min_value = 0.0;
  double max_value = 100.0;
  double value = 100.0;
  float width;

  engine::Timer* hide_timer;

  // The filled share, 0 to 1.
  double get_ratio() const;

  void _draw(engine::Canvas& canvas) override;
  std::optional<engine::Rect2> get_draw_rect() override;
};

}  // namespace game
