/*
 * Checks that instantiate_content_scene gives a node only when the scene at the path makes the
 * class asked for. Two scenes are registered, a plain Node and a Node2D; a Node2D is then
 * requested by each path and by an unknown one, and both the result and the logged error are
 * compared.
 */
#include "src/core/typed_scene.h"

#include <gtest/gtest.h>

#include "engine/core/node2d.h"

namespace game::test {
namespace {

TEST(TypedSceneTest, AContentSceneOfAnotherClassOrPathIsLoggedAndRefused) {
  engine::register_scene("tests/typed_scene/plain", [] { return std::make_unique<engine::Node>("plain"); });
  engine::register_scene("tests/typed_scene/placed",
                         [] { return std::make_unique<engine::Node2D>("placed"); });
  engine::log_set_quiet(true);
  const struct {
    const char* path;
    bool made;
    const char* logged;
  } cases[] = {
      {"tests/typed_scene/placed", true, nullptr},
      {"tests/typed_scene/plain", false, "Scene is not a placed node: tests/typed_scene/plain"},
      {"tests/typed_scene/missing", false, "Scene not found: tests/typed_scene/missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::ErrorCapture capture;
    // The second argument supplies the words that follow "Scene is not" in the error.
    EXPECT_EQ(instantiate_content_scene<engine::Node2D>(c.path, "a placed node") != nullptr, c.made);
    if (c.logged) {
      EXPECT_TRUE(capture.contains(c.logged));
    } else {
      EXPECT_TRUE(capture.errors().empty());
    }
  }
  engine::log_set_quiet(false);
}

}  // namespace
}  // namespace game::test
