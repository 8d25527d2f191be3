/*
 * Drops a column of light onto its parent, with a sound, in two tween phases, and frees itself
 * after the second. The constructor fixes the resting place and the pivot; _ready takes that place
 * as the end of the fall and starts the tween.
 */
#include "src/effects/level_up/level_up_effect.h"

#include "engine/core/scene_registry.h"
#include "engine/render/sprite_sheet.h"
#include "src/core/game_sound.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/sound_effect.h"

namespace game {
namespace {

const engine::SceneRegistration kLevelUpEffectScene{LevelUpEffect::SCENE,
                                                    [] { return std::make_unique<LevelUpEffect>(); }};

constexpr const char* LEVEL_UP_SHEET = "assets/effects/levelup.json";
constexpr const char* SOUND = "assets/sounds/sfx_levelup.wav";
// The column's frame; it stands on the mage's feet, its foot at the rect's bottom centre.
constexpr engine::Vec2 SIZE{32.0f, 64.0f};
// The foot is at (16, 64) inside the rect, which puts it at (0, 2) from the parent's origin.
constexpr engine::Vec2 OWN_POSITION{-16.0f, -62.0f};
// Above the top of a view centred on the mage.
constexpr float START_Y = -286.0f;

std::shared_ptr<const engine::AudioStream> sound() {
  static std::shared_ptr<const engine::AudioStream> stream;
  // A load that gives null is tried again at the next effect; _ready then goes on without the
  // sound.
  if (!stream) stream = load_game_sound(SOUND);
  return stream;
}

}  // namespace

LevelUpEffect::LevelUpEffect() : engine::ui::Control("levelup_effect") {
  mouse_filter = engine::ui::MouseFilter::IGNORE;
  set_position(OWN_POSITION);
  set_size(SIZE);
  // Scaling about the foot opens the column to both sides at once instead of from its left edge.
  pivot_offset = {SIZE.x * 0.5f, SIZE.y};
  column = add_child(std::make_unique<engine::AnimatedSprite>("column"));
  engine::SpriteSheet::load(LEVEL_UP_SHEET)->apply(*column);
  column->position = {SIZE.x * 0.5f, SIZE.y - 1.0f};
  levelup_tween = add_child(std::make_unique<engine::Tween>("levelup_tween"));
}

void LevelUpEffect::_ready() {
  if (std::shared_ptr<const engine::AudioStream> stream = sound()) {
    add_child(std::make_unique<SoundEffect>(stream, 1.0f))->set_name("levelup_sfx");
  }
  column->play("default");
  // Read before the tween moves the node, since this is where the fall has to end.
  const engine::Vec2 own = get_position();
  modulate = engine::Color{1, 1, 1, 0};
  // The strength is read once per effect and scales each alpha: at 0.5 the first phase brightens
  // from 0.1 to 0.3 and the second fades from 0.5 to 0.
  const auto set_alpha = [this, strength = settings().flash_strength()](float a) {
    modulate.a = a * strength;
  };
  levelup_tween
      ->tween_value<engine::Vec2>([this](engine::Vec2 s) { scale = s; }, {0.0f, 1.0f}, {0.7f, 1.0f}, PHASE)
      .set_trans(engine::Trans::ELASTIC);
  // parallel() joins the fall, and the brightening after it, to the widening, so the three share
  // the first 0.37 s. The fade-out has no parallel() and so follows them.
  levelup_tween->parallel()
      .tween_value<engine::Vec2>([this](engine::Vec2 p) { set_position(p); }, {own.x, START_Y}, own, PHASE)
      .set_trans(engine::Trans::ELASTIC);
  levelup_tween->parallel()
      .tween_value<float>(set_alpha, 0.2f, 0.6f, PHASE)
      .set_trans(engine::Trans::ELASTIC);
  levelup_tween->tween_value<float>(set_alpha, 1.0f, 0.0f, PHASE).set_trans(engine::Trans::ELASTIC);
  levelup_tween->tween_callback([this] { queue_free(); });
  levelup_tween->play();
}

}  // namespace game
