#pragma once
// One arc of the lightning chain: a jagged line from its source (the mage, or the
// enemy struck before) to its target with a glow on the target. It shows for one tick
// of its update timer, then reports the strike to its caster (which may send the next
// arc on) and hits the target, pushing it away from the source. It frees itself, and
// its glow, when its caster is gone.

#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/core/value_json.h"
#include "engine/render/line_2d.h"
#include "src/effects/glow/glow.h"
#include "src/spells/strike_common/spell_sound.h"

namespace game {

class ArcLightningCaster;

class ArcLightning : public engine::Node2D {
 public:
  static constexpr const char* SCENE = "src/spells/arc_lightning/arc_lightning";
  // How long an arc shows before it strikes.
  static constexpr double STRIKE_DELAY = 0.2;

  ArcLightning();

  engine::Color glow_color;
  double damage = 10.0;
  double damage_knockback = 50.0;
  engine::Handle<engine::Node2D> target;
  engine::Handle<engine::Node2D> source;
  // The target relative to the arc.
  engine::Vec2 target_position;
  engine::Handle<ArcLightningCaster> caster;
  engine::Value modifiers;
  engine::Handle<Glow> glow_node;
  // Largest turn of a segment, degrees; gaps left at both ends.
  double angle_var = 50.0;
  double source_margin = 10.0;
  double target_margin = 10.0;

  engine::Line2D* inner_line_2d;
  engine::Line2D* outer_line_2d;
  engine::Tween* tween;
  SpellSound* sfx;
  engine::Timer* update_timer;

  // The jagged path from near the source to near the target, in the arc's own space:
  // at most 20 turned steps and the end point.
  std::vector<engine::Vec2> _get_points() const;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;

 private:
  // Follows source and target and lays a fresh path into both lines.
  void redraw();
  void _on_update_timer_timeout();
  void free_with_glow();
  void set_lines_alpha(float alpha);
};

}  // namespace game
