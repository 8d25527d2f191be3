/*
 * Registers a scene factory under a path, makes a node from it, and checks that an unknown path
 * gives null and an error.
 */
#include "engine/core/scene_registry.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(SceneRegistry, MakesRegisteredScenesAndReportsUnknownOnes) {
  register_scene("tests/registry/probe", [] { return std::make_unique<Node>("probe"); });
  ASSERT_TRUE(has_scene("tests/registry/probe"));
  auto node = instantiate_scene("tests/registry/probe");
  ASSERT_TRUE(node);
  EXPECT_EQ(node->get_name(), "probe");

  // The quiet log covers just the expected failure; the capture still receives the error
  // meanwhile.
  log_set_quiet(true);
  ErrorCapture errors;
  EXPECT_EQ(instantiate_scene("tests/registry/missing"), nullptr);
  log_set_quiet(false);
  EXPECT_TRUE(errors.contains("Scene not found: tests/registry/missing"));
}

}  // namespace
}  // namespace engine
