/*
 * Builds a dummy enemy out of stats, pictures and a hurt box, and keeps it in health. A hit
 * reaches the stats, whose hitted_signal drives the hit count and the damage log. _process polls
 * the same stats each frame for a freeze and for low health.
 */
#include "src/player/test_scene/training_target.h"

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite_sheet.h"
#include "src/components/hurt_box/hurt_box.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace game {
namespace {

constexpr double HEALTH = 1.0e6;
constexpr engine::Color FROZEN_TINT{0.55f, 0.75f, 1.0f, 1.0f};

}  // namespace

TrainingTarget::TrainingTarget(const char* sheet) : engine::Node2D("training_target") {
  add_to_group("targets");
  stats = add_child(std::make_unique<Stats>());
  auto* shadow = add_child(std::make_unique<engine::Sprite>("shadow"));
  engine::SpriteSheet::load("assets/sprites/shadow_small.json")->apply(*shadow);
  animated_sprite = add_child(std::make_unique<engine::AnimatedSprite>("animated_sprite"));
  engine::SpriteSheet::load(sheet)->apply(*animated_sprite);
  animated_sprite->play("idle");
  hurt_box = add_child(std::make_unique<HurtBox>());
  // get_layer gives a bit position, so 3 would become the mask 8. With an empty mask and
  // monitoring off, the box detects nothing itself; attacks have to find it.
  hurt_box->set_collision_layer(1u << global().get_layer("enemy_hurt"));
  hurt_box->set_collision_mask(0);
  hurt_box->set_monitoring(false);
  // Relative to the hurt box: up to the target, then down to the child of that name, so this must
  // match the name given to the sprite above.
  hurt_box->sprite_path = "../animated_sprite";
  hurt_box->position = {0.0f, -7.0f};
  hurt_box->add_child(engine::CollisionShape2D::rectangle({6.0f, 7.0f}));
}

const engine::PropertyTable& TrainingTarget::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      {engine::Property{
          "state",
          [](const Object& o) { return engine::Value(int(static_cast<const TrainingTarget&>(o).state)); },
          [](Object& o, const engine::Value& v) {
            // A value that is not an integer is refused and the state stays as it was.
            if (!v.is_number_integer()) return false;
            static_cast<TrainingTarget&>(o).state = STATES(v.get<int>());
            return true;
          }}}};
  return table;
}

void TrainingTarget::_ready() {
  // The maximum is raised first, so the current health is not set above it.
  stats->set_raw_value("max_health", HEALTH);
  stats->set_current_health(HEALTH);
  // Damage goes to the run log under the spell's id, as an enemy's does.
  stats->hitted_signal.connect(this, [this](const HitRecord& hit) {
    ++hits;
    // A hit without a credited spell still counts in `hits` but is not logged.
    if (const std::string* spell = hit.credited_spell()) global().log_spell_damage(*spell, hit.damage);
  });
}

void TrainingTarget::_process(double) {
  const bool frozen = stats->get_modifier("debuff_frozen") != nullptr;
  animated_sprite->self_modulate = frozen ? FROZEN_TINT : engine::Color{};
  if (frozen) {
    animated_sprite->stop();
  } else if (!animated_sprite->is_playing()) {
    animated_sprite->play();
  }
  // Refilling starts below 500,000, so health runs out only if at least that much damage lands
  // between two checks.
  if (stats->current_health < HEALTH * 0.5) stats->set_current_health(HEALTH);
}

}  // namespace game
