/*
 * Switches the mage into a dash and back again. The base caster's ultimate processing runs each
 * frame, while the start and end hooks change the same things on the mage in opposite directions:
 * acceleration, speed modifier, tint and hurt box. Between them a repeating timer drops the
 * ghosts. Whatever the start hook changes must be undone in the end hook, or it outlasts the dash.
 */
#include "src/spells/dash/dash_caster.h"

#include "engine/core/scene_registry.h"
#include "src/classes/fp.h"
#include "src/components/stats/stats.h"
#include "src/core/game_sound.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/typed_scene.h"
#include "src/player/player.h"
#include "src/spells/dash/ghost_effect.h"

namespace game {
namespace {

const engine::SceneRegistration kDashCasterScene{"src/spells/dash/dash_caster",
                                                 [] { return std::make_unique<DashCaster>(); }};

constexpr const char* DASH_SOUND = "assets/sounds/ultimates/dash.wav";
// A ghost every twentieth of a second: a short dash leaves a handful.
constexpr double GHOST_PERIOD = 0.05;
constexpr engine::Color DASH_TINT{0.0f, 0.0f, 0.0f, 0.5f};

// Loaded on first use and then shared by later casters. A load that gives null is tried again at
// the next call.
std::shared_ptr<const engine::AudioStream> dash_sound() {
  static std::shared_ptr<const engine::AudioStream> stream;
  if (!stream) stream = load_game_sound(DASH_SOUND);
  return stream;
}

}  // namespace

DashCaster::DashCaster() : BaseCaster("dash") {
  ghost_timer = add_child(std::make_unique<engine::Timer>("ghost_timer", GHOST_PERIOD));
  ghost_timer->timeout.connect(this, &DashCaster::_on_ghost_timer_timeout);
  dash_sfx = add_child(std::make_unique<engine::AudioPlayer>("dash_sfx"));
  dash_sfx->set_bus("SFX");
  dash_sfx->set_stream(dash_sound());
}

void DashCaster::_process(double delta) {
  process_ultimate(delta);
}

void DashCaster::_start_effect() {
  Player* player = owner();
  if (!player) return;
  // May be a number or a text such as "150%". The modifier receives it as it stands, while the
  // acceleration needs a plain integer, so the text gives 150 and a fraction is cut off.
  const engine::Value& move_speed = data->get("move_speed");
  // A share such as "150%" accelerates by its number.
  player->accerelation = int(move_speed.is_string() ? FP::number_in_text(move_speed.get<std::string>())
                                                    : engine::value_number(move_speed));
  // Stored under a fixed id so that _end_effect() can take out this one modifier without knowing
  // its value.
  player->stats->add_modifier(engine::Value{{"id", MODIFIER_ID}, {"move_speed", move_speed}});
  player->apply_modifiers();
  ghost_timer->start();
  dash_sfx->play();
  player->animated_sprite->modulate = DASH_TINT;
  player->hurt_box_collision->set_disabled(true);
}

void DashCaster::_end_effect() {
  // Stopped before the mage is looked up, so the ghost timer ends even when the mage is already
  // gone.
  ghost_timer->stop();
  Player* player = owner();
  if (!player) return;
  // Goes back to the fixed walking value, not to one saved when the dash began, so a change to the
  // mage's normal acceleration has to be made in this constant too.
  player->accerelation = WALK_ACCELERATION;
  player->stats->remove_modifier(MODIFIER_ID);
  player->apply_modifiers();
  player->animated_sprite->modulate = engine::Color{1.0f, 1.0f, 1.0f};
  player->hurt_box_collision->set_disabled(false);
}

void DashCaster::_on_ghost_timer_timeout() {
  Player* player = owner();
  engine::Node* game = global().game.get();
  if (!player || !game) return;
  std::unique_ptr<GhostEffect> made = instantiate_own_scene<GhostEffect>(GHOST_SCENE);
  GhostEffect* ghost = made.get();
  // The ghost takes over the look but not the dash tint, and its place is set separately at the
  // end.
  ghost->copy_from(*player->animated_sprite);
  game->add_child(std::move(made));
  // Under the living, above the floor.
  if (engine::Node* entities = global().entity_container.get(); entities && entities->get_parent() == game) {
    // An index only means something among children of one parent, hence the parent check above.
    // With the entities at index 2, the ghost moves from the end to 2 and is drawn before them.
    game->move_child(ghost, size_t(entities->get_index()));
  }
  ghost->set_global_position(player->animated_sprite->get_global_position());
}

}  // namespace game
