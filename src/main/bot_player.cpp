#include "src/main/bot_player.h"

#include <SDL_keycode.h>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/main/kite_planner.h"

namespace game {

namespace {

constexpr std::array<int, 4> KEYS = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};

double damage_dealt() {
  double total = 0.0;
  const engine::Value& log = global().log_data;
  if (!log.contains("spell_damage") || !log["spell_damage"].is_object()) return total;
  for (const auto& [spell, damage] : log["spell_damage"].items()) total += engine::value_number(damage);
  return total;
}

}  // namespace

BotPlayer::BotPlayer(BotMode mode) : engine::Node("bot_player"), mode_(mode) {
  // Keeps deciding while a screen pauses the game, so it can go on after a death.
  set_process_mode(engine::ProcessMode::ALWAYS);
}

void BotPlayer::_ready() {
  // The bot opens the upgrade screen itself when it has something to buy.
  settings().set_auto_open_upgrade_popup(false);
  global().player_deaded.connect(this, &BotPlayer::_on_player_deaded);
}

std::array<bool, 4> BotPlayer::keys_for(engine::Vec2 direction) {
  const float length = direction.length();
  if (length < 1e-4f) return {};
  const engine::Vec2 d = direction / length;
  // 22.5 degrees either side of an axis counts as that axis alone.
  constexpr float diagonal = 0.3827f;
  return {d.y<-diagonal, d.y> diagonal, d.x<-diagonal, d.x> diagonal};
}

void BotPlayer::_process(double delta) {
  if (accept_held_) {
    accept_held_ = false;
    if (engine::Input* input = engine::Input::current())
      input->push_event(engine::InputEvent::key(SDLK_RETURN, false));
  }
  if (mode_ == BotMode::KITE && shopper_.step(*get_tree())) {
    press({});
    return;
  }
  if (get_tree()->is_paused() || mode_ != BotMode::KITE) {
    press({});
    return;
  }
  // A fight that deals no damage for a while is stuck (behind obstacles, out of
  // sight): wander a little to break it.
  const double dealt = damage_dealt();
  if (dealt != last_damage_ || get_tree()->get_nodes_in_group("enemies").empty()) {
    last_damage_ = dealt;
    stalled_ = 0.0;
  } else {
    stalled_ += delta;
  }
  if (stalled_ > STALL_SECONDS && wander_left_ <= 0.0) {
    wander_left_ = WANDER_SECONDS;
    wander_ = engine::Vec2::from_angle(float(random_.randf_range(0.0, 6.2831853)));
    stalled_ = 0.0;
  }
  engine::Vec2 bias;
  if (wander_left_ > 0.0) {
    wander_left_ -= delta;
    bias = wander_;
  }
  walking_ = view_.look(*get_tree()) ? KitePlanner::choose(view_, walking_, bias) : engine::Vec2{};
  press(keys_for(walking_));
}

void BotPlayer::press(const std::array<bool, 4>& keys) {
  engine::Input* input = engine::Input::current();
  if (!input) return;
  for (size_t i = 0; i < KEYS.size(); ++i) {
    if (keys[i] == held_[i]) continue;
    input->push_event(engine::InputEvent::key(KEYS[i], keys[i]));
    held_[i] = keys[i];
  }
}

void BotPlayer::_on_player_deaded() {
  // The death summary opens with the focus on "continue": accept it as a player would,
  // so that a replay of the run, which has only the input, continues too.
  get_tree()->create_timer(CONTINUE_DELAY, true)->timeout.connect(this, [this] {
    engine::Input* input = engine::Input::current();
    if (!input) return;
    input->push_event(engine::InputEvent::key(SDLK_RETURN, true));
    accept_held_ = true;
  });
}

}  // namespace game
