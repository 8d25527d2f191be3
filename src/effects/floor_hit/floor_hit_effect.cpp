/*
 * Plays a splash animation once, at a size worked out from `area`, and then frees itself. _ready
 * reads the fields a single time, so they have to be set before the node enters the tree.
 */
#include "src/effects/floor_hit/floor_hit_effect.h"

#include <algorithm>

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"
#include "src/classes/fp.h"

namespace game {
namespace {

const engine::SceneRegistration kFloorHitEffectScene{FloorHitEffect::SCENE,
                                                     [] { return std::make_unique<FloorHitEffect>(); }};

constexpr const char* SHEET = "assets/effects/floor_hit.json";
// The size factor is made for a splash 200 pixels across at scale 1 (radius area / 2 at
// area / 200); the splash picture is 46 across.
constexpr float ART_SCALE = 200.0f / 46.0f;

}  // namespace

FloorHitEffect::FloorHitEffect() : engine::Node2D("floor_hit_effect") {
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load(SHEET)->apply(*animated_sprite);
  // Nothing else here frees the node, so the sheet's "default" has to be an animation that ends.
  animated_sprite->animation_finished.connect(this, [this] { queue_free(); });
}

const engine::PropertyTable& FloorHitEffect::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      {engine::field("area", &FloorHitEffect::area), engine::field("color", &FloorHitEffect::color),
       engine::field("initial_area", &FloorHitEffect::initial_area),
       engine::field("initial_factor", &FloorHitEffect::initial_factor)}};
  return table;
}

double FloorHitEffect::scale_factor() const {
  return FP::calculate_scale_from_area(area, initial_area, initial_factor).x;
}

void FloorHitEffect::_ready() {
  // A factor of 0.5 gives a width scale of 0.5 * 200 / 46, about 2.17, so the 46-pixel picture
  // spans 100 pixels; the height scale is 0.6 of that, about 1.30.
  const float f = float(scale_factor());
  // Flattened to lie on the floor.
  animated_sprite->scale = engine::Vec2{f, 0.6f * f} * ART_SCALE;
  // An opaque colour ends at alpha 0.2. At 0.8 or below the splash is fully clear, and max keeps
  // the alpha from going negative.
  animated_sprite->self_modulate = color.with_alpha(std::max(0.0f, color.a - 0.8f));
  animated_sprite->play("default");
}

}  // namespace game
