#pragma once
// The game scene's root "main": it holds the map, the floor effects, the drops, the
// entities (the player among them), the HUD, the wave and drop spawners and the music,
// and it starts the run: it restores the run from the current save slot or gives a new
// run its first spell (a frame later), applies the difficulty, places the map by
// difficulty, sets the playable bounds and the camera's limits, and starts the wave
// spawner. While the run lasts it keeps the run log's coins and deaths and saves the
// run at every completed wave and, in part, at the player's death.

#include <memory>

#include "engine/audio/audio_player.h"
#include "engine/core/node2d.h"
#include "src/classes/global_enums.h"
#include "src/core/game_scene.h"

namespace game {

class DropSystem;
class GameMap;
class MobSystem;
class Player;
class StartEffect;

class Main : public engine::Node2D, public GameScene {
 public:
  static constexpr const char* SCENE = "src/main";
  static constexpr const char* MAP_1 = "src/maps/map_1";
  static constexpr const char* MAP_3 = "src/maps/map_3";
  static constexpr const char* HUD = "src/hud/hud";
  static constexpr const char* FIRST_SPELL = "light_ball";
  // Under the content root; loops for as long as the mage lives.
  static constexpr const char* MUSIC = "assets/music/battle_theme.ogg";
  static constexpr float CAMERA_MARGIN = 30.0f;

  Main();

  engine::Node2D* map_container;
  engine::Node2D* floor_container;
  engine::Node2D* drop_container;
  engine::Node2D* entity_container;
  // Frees itself when it dies.
  engine::Handle<Player> player;
  engine::Node* hud;
  MobSystem* mob_system;
  DropSystem* drop_system;
  engine::AudioPlayer* music_player;
  engine::Handle<StartEffect> start_effect;
  // The map placed at start-up; null before.
  GameMap* map = nullptr;

  // The map scene a difficulty plays on.
  static const char* map_scene(DIFFICULTIES difficulty);
  // The difficulty's changes to the player's raw stats, then full health.
  void apply_difficulty(DIFFICULTIES difficulty);

  void _on_player_coins_changed(double amount);
  void _on_player_deaded();
  void _on_mob_wave_completed(int wave_index);
  void _on_start_effect_finished();

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _exit_tree() override;

 private:
  // The world runs at the game speed of the settings; the screens over it do not.
  void apply_game_speed();
  // Difficulty, map, bounds, camera and spawner: at once for a continued run, a frame
  // after the first spell for a new one.
  void start_run();
  void start_music();

  bool new_run_pending_ = false;
};

}  // namespace game
