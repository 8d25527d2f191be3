/*
 * Assembles the glow, motes and burst as child nodes in the constructor and sets them going in
 * `_ready`. Two separate tweens work on different values, the pulse on the glow's scale and the
 * fade on the whole aura's alpha, so the glow can go on pulsing while the aura fades. The fade's
 * last step frees the node.
 */
#include "src/spells/absolute_chaos/chaos_aura.h"

#include "engine/render/sprite_sheet.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/player/player.h"

namespace game {
namespace {

constexpr const char* BURST_SHEET = "assets/sprites/spells/absolute_chaos.json";
constexpr const char* GLOW_SHEET = "assets/effects/glow.json";
// The middle of the mage's body, above its feet.
constexpr engine::Vec2 BODY_CENTRE{0.0f, -9.0f};
// The frenzy's colour, the one of the mage's border.
constexpr engine::Color VIOLET{0.55f, 0.25f, 0.72f, 0.5f};
constexpr engine::Color LAVENDER{0.78f, 0.62f, 0.94f, 1.0f};
constexpr double PULSE = 0.45;
constexpr double FADE = 0.3;

}  // namespace

ChaosAura::ChaosAura() : engine::Node2D("chaos_aura") {
  position = BODY_CENTRE;
  glow = add_child(std::make_unique<engine::Sprite>("glow"));
  engine::SpriteSheet::load(GLOW_SHEET)->apply(*glow);
  glow->modulate = VIOLET;
  motes = add_child(std::make_unique<engine::CPUParticles2D>("motes"));
  motes->amount = 14;
  motes->lifetime = 0.8;
  motes->lifetime_randomness = 0.4f;
  motes->emission_shape = engine::CPUParticles2D::EmissionShape::RECTANGLE;
  motes->emission_rect_extents = {8.0f, 4.0f};
  // The aura sits 9 pixels above the feet and this point 6 below that, so motes start around 3
  // pixels above the feet.
  motes->position = {0.0f, 6.0f};
  motes->direction = {0.0f, -1.0f};
  motes->spread = 15.0f;
  motes->initial_velocity_min = 14.0f;
  motes->initial_velocity_max = 26.0f;
  // Without gravity a mote keeps its speed: at 26 pixels a second it climbs about 21 in 0.8
  // seconds.
  motes->gravity = {};
  motes->color = LAVENDER;
  motes->color_ramp = engine::Gradient{{0.0f, engine::Color{1, 1, 1, 1}}, {1.0f, engine::Color{1, 1, 1, 0}}};
  // The motes rise beside the mage as it walks.
  motes->local_coords = true;
  burst = add_child(std::make_unique<engine::AnimatedSprite>("burst"));
  engine::SpriteSheet::load(BURST_SHEET)->apply(*burst);
  burst->animation_finished.connect(this, [this] { burst->hide(); });
  pulse_ = add_child(std::make_unique<engine::Tween>("pulse_tween"));
  fade_ = add_child(std::make_unique<engine::Tween>("fade_tween"));
}

engine::Handle<ChaosAura> ChaosAura::attach(Player& player) {
  ChaosAura* aura = player.add_child(std::make_unique<ChaosAura>());
  // A new child comes last and would cover the sprite. Taking the sprite's index pushes the sprite
  // one place on: with the sprite at 2, the aura gets 2 and the sprite 3.
  player.move_child(aura, size_t(player.animated_sprite->get_index()));
  return aura;
}

void ChaosAura::_ready() {
  motes->emitting = settings().get_particle_effect();
  burst->play("default");
  const auto set_scale = [this](engine::Vec2 s) { glow->scale = s; };
  pulse_->tween_value<engine::Vec2>(set_scale, {0.7f, 0.6f}, {1.0f, 0.85f}, PULSE)
      .set_trans(engine::Trans::SINE);
  pulse_->tween_value<engine::Vec2>(set_scale, {1.0f, 0.85f}, {0.7f, 0.6f}, PULSE)
      .set_trans(engine::Trans::SINE);
  // Zero loops means without end. A cycle lasts 0.45 + 0.45 = 0.9 seconds and ends at the scale it
  // began with, so the repeat shows no jump.
  pulse_->set_loops(0).play();
}

void ChaosAura::fade_out() {
  // A second call during the fade would add another fade and another free, so it is ignored.
  if (fade_->is_running()) return;
  motes->emitting = false;
  fade_->tween_value<float>([this](float a) { modulate.a = a; }, 1.0f, 0.0f, FADE);
  fade_->tween_callback([this] { queue_free(); });
  fade_->play();
}

}  // namespace game
