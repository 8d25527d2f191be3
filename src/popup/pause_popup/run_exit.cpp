#include "src/popup/pause_popup/run_exit.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"

namespace game::run_exit {

void restore_music_mute() {
  global().platform().set_bus_mute("Music", settings().has_music_muted());
}

void to_menu() {
  if (engine::scene_factory(Global::menu_screen_scene)) {
    global().change_scene(Global::menu_screen_scene);
    return;
  }
  engine::log_error("Menu screen not found, playing again: " + std::string(Global::menu_screen_scene));
  replay();
}

void replay() {
  Global& hub = global();
  // A scene installed without its factory (a test) is replaced by the game scene.
  if (!hub.tree().reload_current_scene()) hub.change_scene(Global::main_scene);
}

}  // namespace game::run_exit
