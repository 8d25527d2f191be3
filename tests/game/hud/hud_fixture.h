#pragma once
// The game's objects, a Gui and the game's own pictures and HUD texts, for the HUD,
// its bars, toasts and buttons.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_decoder.h"
#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/render/texture_store.h"
#include "engine/ui/gui.h"
#include "src/classes/spell_data.h"
#include "src/components/toast/toast.h"
#include "src/core/sfx.h"
#include "src/core/sound_effect.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {

class HudFixture : public GameFixture {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    engine::translations().load_file(std::string(GAME_SOURCE_DIR) + "/assets/i18n/hud.csv");
    // Other tests register stand-ins under the toast's path.
    engine::register_scene(Toast::SCENE, [] { return std::make_unique<Toast>(); });
    GameFixture::SetUp();
    gui = tree.get_root()->add_child(std::make_unique<engine::ui::Gui>());
  }

  // A spell record as the casters hand it to the bar.
  static SpellData spell(const std::string& id, const std::string& type = "AUTOCAST", int level = 1) {
    return SpellData(
        {{"id", id}, {"type", type}, {"level", level}, {"icon", "assets/icons/items/magnet.png"}});
  }

  // Sounds of 0.5 s under the interface sound ids; `playing` counts their instances.
  void install_sounds() {
    for (const char* id : {"button_focus", "button_pressed"}) {
      streams[id] = std::make_shared<engine::AudioStream>(std::vector<float>(engine::MIX_RATE, 0.1f));
      sfx().set_sound(id, streams[id]);
    }
  }
  int playing(const std::string& id) {
    int n = 0;
    for (const auto& child : sfx().get_children()) {
      auto* effect = static_cast<const SoundEffect*>(child.get());
      if (effect->get_stream() == streams[id] && !effect->is_queued_for_deletion()) ++n;
    }
    return n;
  }

  engine::ui::Gui* gui = nullptr;
  std::map<std::string, std::shared_ptr<const engine::AudioStream>> streams;
};

}  // namespace game::test
