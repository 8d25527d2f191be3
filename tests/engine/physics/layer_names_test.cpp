/*
 * Fills the shared table of layer names and looks them up: name() counts from 1, bit() from 0, so
 * "world" is number 2 and bit 1.
 */
#include "engine/physics/layer_names.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LayerNames, LookUpByNumberAndByName) {
  LayerNames::set({"", "world", "player", "", "enemy_hurt"});
  EXPECT_EQ(LayerNames::name(2), "world");
  EXPECT_EQ(LayerNames::name(4), "");
  EXPECT_EQ(LayerNames::name(33), "");
  EXPECT_EQ(LayerNames::name(0), "");
  EXPECT_EQ(LayerNames::bit("world"), 1);
  EXPECT_EQ(LayerNames::bit("enemy_hurt"), 4);
  EXPECT_EQ(LayerNames::mask("enemy_hurt"), 0b10000u);
  EXPECT_EQ(LayerNames::bit("ghost"), -1);
  EXPECT_EQ(LayerNames::bit(""), -1);
  EXPECT_EQ(LayerNames::mask("ghost"), 0u);
  // Clears the table, which would otherwise outlast this test.
  LayerNames::set({});
  EXPECT_EQ(LayerNames::bit("world"), -1);
}

}  // namespace
}  // namespace engine
