/*
 * Takes key bindings through their text form and checks that stored text drives the live input
 * map. Defaults go to text and back, then entries are written to the settings and looked up in the
 * map of an engine::Input, with no apply call in between. At the end the settings are saved and
 * read into a second Settings object, so the comparison is with the file and not with memory.
 */
#include "src/core/key_bindings.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "src/core/settings.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {
namespace {

using engine::InputBinding;

class KeyBindingsTest : public GameFixture {
 protected:
  engine::Input input;
};

TEST_F(KeyBindingsTest, BindingsReadBackFromTheirTextAndBrokenTextsDoNot) {
  for (const std::string& action : key_bindings::actions()) {
    SCOPED_TRACE(action);
    const ActionBindings bindings = key_bindings::defaults(action);
    EXPECT_EQ(key_bindings::from_text(key_bindings::to_text(bindings)), bindings);
  }
  EXPECT_EQ(key_bindings::to_text(key_bindings::defaults("move_left")), "key:Left, scan:A, pad:dpleft");
  const ActionBindings comma{{InputBinding::key(SDLK_COMMA)}, SDL_CONTROLLER_BUTTON_A};
  // The first comma is the key's name and the second the separator, so a plain split at commas
  // would lose this binding.
  EXPECT_EQ(key_bindings::from_text("key:,, pad:a"), comma);
  // Two keys are allowed, as move_left shows, but not three, and no second pad button.
  for (const char* broken : {"key:Nope", "pad:a, pad:b", "key:A, key:B, key:C", "bogus", "pad:", "mouse:1"}) {
    EXPECT_EQ(key_bindings::from_text(broken), std::nullopt) << broken;
  }
}

TEST_F(KeyBindingsTest, StoredBindingsApplyAtOnceAndABrokenOneFallsBackToItsDefault) {
  const engine::InputMap& map = input.get_input_map();
  EXPECT_TRUE(map.action_has_event("cast_ultimate", InputBinding::key(SDLK_SPACE)));
  settings().set_setting(key_bindings::SECTION, "cast_ultimate", "key:X, pad:b");
  EXPECT_FALSE(map.action_has_event("cast_ultimate", InputBinding::key(SDLK_SPACE)));
  EXPECT_TRUE(map.action_has_event("cast_ultimate", InputBinding::key(SDLK_x)));
  EXPECT_TRUE(map.action_has_event("cast_ultimate", InputBinding::joypad_button(SDL_CONTROLLER_BUTTON_B, 0)));
  // Walking keeps the stick whatever its keys.
  settings().set_setting(key_bindings::SECTION, "move_up", "key:I");
  EXPECT_TRUE(map.action_has_event("move_up", InputBinding::key(SDLK_i)));
  EXPECT_TRUE(
      map.action_has_event("move_up", InputBinding::joypad_axis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f, 0)));
  EXPECT_FALSE(map.action_has_event("move_up", InputBinding::key(SDLK_UP)));
  settings().set_setting(key_bindings::SECTION, "move_up", "key:Nope");
  EXPECT_TRUE(map.action_has_event("move_up", InputBinding::key(SDLK_UP)));

  // Kept in the file, one readable entry per action, and read back.
  ASSERT_TRUE(settings().save_settings());
  Settings reread("en_US");
  EXPECT_EQ(key_bindings::stored(reread, "cast_ultimate"),
            (ActionBindings{{InputBinding::key(SDLK_x)}, SDL_CONTROLLER_BUTTON_B}));
  // Nothing was stored for pause, so stored() answers with the default.
  EXPECT_EQ(key_bindings::stored(reread, "pause"), key_bindings::defaults("pause"));
}

}  // namespace
}  // namespace game::test
