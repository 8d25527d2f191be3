/*
 * Runs the real platform link against a live audio server and input object, and once with neither
 * of them open. The link is never handed either object, so it has to find them itself at the time
 * of a call.
 */
#include "src/core/engine_platform_link.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_server.h"
#include "engine/input/input.h"

namespace game::test {
namespace {

TEST(EnginePlatformLink, ReachesTheMixerAndTheInputMapOpenNow) {
  // Made and used before `audio` and `input` exist; moving it below them would lose the case.
  EnginePlatformLink nothing_open;  // a headless run without mixer or input: no effect, no fault
  nothing_open.set_bus_mute("SFX", true);
  EXPECT_TRUE(nothing_open.connected_joypads().empty());

  engine::AudioServer audio;
  engine::Input input;
  EnginePlatformLink link;
  link.set_bus_volume_db("Music", -12);
  link.set_bus_mute("SFX", true);
  EXPECT_EQ(audio.get_bus_volume_db(audio.get_bus_index("Music")), -12.0f);
  EXPECT_TRUE(audio.is_bus_mute(audio.get_bus_index("SFX")));
  EXPECT_FALSE(audio.is_bus_mute(audio.get_bus_index("Music")));

  input.get_input_map().action_add_event("cast_ultimate", engine::InputBinding::joypad_button(0));
  // The key binding is the control case: binding joypads to device 3 must leave it on ALL_DEVICES.
  input.get_input_map().action_add_event("cast_ultimate", engine::InputBinding::key(32));
  link.bind_joypads_to_device(3);
  for (const engine::InputBinding& b : input.get_input_map().action_get_events("cast_ultimate")) {
    EXPECT_EQ(b.device, b.is_joypad() ? 3 : engine::InputBinding::ALL_DEVICES);
  }
  EXPECT_EQ(link.joypad_guid(3), "");

  int quits = 0;
  // The link ends nothing by itself here; quit() reaches the program through this callback.
  link.on_quit = [&] { ++quits; };
  link.quit();
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace game::test
