/*
 * Checks that a Handle turns null once its node is destroyed, and that an object's properties can
 * be read and written by name, with failures reported in the return value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "engine/core/value_json.h"

namespace engine {
namespace {

TEST(Handle, NullAfterFreeEvenWhenSlotIsReused) {
  auto a = std::make_unique<Node>("a");
  Handle<Node> ha = a.get();
  // Saved as a plain number, because `a` can no longer be asked once it is destroyed.
  const uint64_t id = a->get_instance_id();
  EXPECT_EQ(ha.get(), a.get());
  a.reset();
  EXPECT_FALSE(ha);
  auto b = std::make_unique<Node>("b");  // likely takes the freed slot
  EXPECT_FALSE(ha);
  // Ids are not recycled with memory, which lets an old handle tell the newcomer apart.
  EXPECT_NE(b->get_instance_id(), id);
  EXPECT_FALSE(Handle<Node>{});
}

TEST(Object, PropertiesByNameIncludingInherited) {
  Timer timer;
  EXPECT_TRUE(timer.set("wait_time", 0.25));
  EXPECT_TRUE(timer.set("one_shot", true));
  EXPECT_DOUBLE_EQ(timer.wait_time, 0.25);
  EXPECT_EQ(timer.get("one_shot"), Value(true));
  EXPECT_FALSE(timer.set("no_such_key", 1));
  EXPECT_FALSE(timer.get("no_such_key").has_value());
  EXPECT_FALSE(timer.set("wait_time", "soon"));  // wrong type is refused, not thrown
  EXPECT_DOUBLE_EQ(timer.wait_time, 0.25);
}

}  // namespace
}  // namespace engine
