#pragma once
// A headless run as the program sets it up: a scene tree with the program's interface
// (through which the bot works the upgrade screen), its input, and a user folder of
// the test's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/io/user_dir.h"
#include "engine/render/texture_store.h"
#include "engine/ui/gui.h"
#include "src/main/command_line.h"
#include "tests/engine/io/temp_dir.h"

namespace game::test {

class RunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TextureStore::instance().set_root(GAME_SOURCE_DIR);
    input.attach(tree);
    tree.get_root()->add_child(std::make_unique<engine::ui::Gui>());
  }
  void TearDown() override { engine::set_user_data_dir_override(""); }

  // `args` of a headless run that keeps its saves in the test's folder.
  CommandLine options(std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--user-dir", dir.path().string()});
    return *parse_command_line(args).options;
  }

  engine::test::TempDir dir;
  engine::SceneTree tree;
  engine::Input input;
};

}  // namespace game::test
