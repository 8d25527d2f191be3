#pragma once
// The game's objects, the textures of the source tree, and input the tests can press.

#include "engine/input/input.h"
#include "engine/render/texture_store.h"
#include "src/core/input_source.h"
#include "tests/game/core/game_fixture.h"

namespace game::test {

class InputGameFixture : public GameFixture {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    GameFixture::SetUp();
    input.attach(tree);
    input_source().attach(input);
  }

  engine::Input input;
};

}  // namespace game::test
