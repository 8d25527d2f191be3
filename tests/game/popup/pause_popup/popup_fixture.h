#pragma once
// A run's bones for the small screens: "main" (made by a factory, so that it can be
// reloaded) with its containers, the mage, a wave spawner and the HUD, which holds the
// screens; the game's key and joypad bindings and the screens' texts.

#include <memory>
#include <string>

#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "src/core/global.h"
#include "src/core/input_source.h"
#include "src/hud/hud.h"
#include "src/player/player.h"
#include "src/systems/mob/mob_system.h"
#include "tests/game/hud/hud_fixture.h"

namespace game::test {

// Puts another factory under a scene path for the life of the guard, then the old one
// back. An empty factory stands for a scene that is not there (the screens treat it so).
// The registry forgets nothing: a path that had no scene before keeps the new factory.
class SceneSwap {
 public:
  SceneSwap(std::string path, engine::SceneFactory factory)
      : path_(std::move(path)), had_(engine::has_scene(path_)), old_(engine::scene_factory(path_)) {
    if (factory || had_) engine::register_scene(path_, std::move(factory));
  }
  ~SceneSwap() {
    if (had_) engine::register_scene(path_, old_);
  }
  SceneSwap(const SceneSwap&) = delete;
  SceneSwap& operator=(const SceneSwap&) = delete;

 private:
  std::string path_;
  bool had_;
  engine::SceneFactory old_;
};

class PopupFixture : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    for (const char* file : {"popups.csv", "upgrade_popup.csv", "stats.csv", "content.csv", "records.csv"}) {
      engine::translations().load_file(std::string(GAME_SOURCE_DIR) + "/assets/i18n/" + file);
    }
    input.get_input_map().add_default_ui_actions();
    input.attach(tree);
    input_source().attach(input);
    gui->attach_input(input);
  }

  // Installs the run's scene; call it after any scene swaps the HUD should see.
  void start_run() {
    tree.set_current_scene(make_main(), [this] { return make_main(); });
    global().set_nodes_refs();
    step(2);  // the HUD and its screens have started
  }

  std::unique_ptr<engine::Node> make_main() {
    ++runs_made;
    auto main = std::make_unique<engine::Node2D>("main");
    for (const char* name : {"floor_container", "drop_container"}) {
      main->add_child(std::make_unique<engine::Node2D>(name));
    }
    auto* player = main->add_child(std::make_unique<engine::Node2D>("entity_container"))
                       ->add_child(std::make_unique<Player>());
    player->state = STATES::IDLE;
    main->add_child(std::make_unique<MobSystem>());
    main->add_child(std::make_unique<Hud>());
    return main;
  }

  Hud* hud() const { return tree.get_current_scene()->get_node_as<Hud>("hud"); }
  template <class T>
  T* screen(const char* path) const {
    return hud()->get_node_as<T>(path);
  }
  void press_key(int key) {
    input.push_event(engine::InputEvent::key(key, true));
    input.push_event(engine::InputEvent::key(key, false));
    step();
  }
  void press_joypad(int button) {
    input.push_event(engine::InputEvent::joypad_button(0, button, true));
    input.push_event(engine::InputEvent::joypad_button(0, button, false));
    step();
  }

  engine::Input input;
  int runs_made = 0;
};

}  // namespace game::test
