/*
 * Exercises a wrapper that stands between callers and a node's properties. Requests to disable are
 * counted, so the node is enabled again only when the last request is withdrawn, and other
 * properties pass straight through. In deferred mode the count changes at once but the node is
 * written at the end of the frame, by which time it may have been freed.
 */
#include "src/classes/object_wrapper.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/property_field.h"
#include "engine/core/scene_tree.h"

namespace game {
namespace {

// Something that can be switched off, like a collision shape.
class Switchable : public engine::Node {
 public:
  bool disabled = false;
  int layer = 0;
  // The table names the parent's table first, which keeps inherited properties reachable by name
  // next to the two added here.
  static const engine::PropertyTable& class_properties() {
    static const engine::PropertyTable table{
        &Node::class_properties(),
        {engine::field("disabled", &Switchable::disabled), engine::field("layer", &Switchable::layer)}};
    return table;
  }
  const engine::PropertyTable& property_table() const override { return class_properties(); }
};

TEST(ObjectWrapper, DisableRequestsAreCounted) {
  Switchable shape;
  ObjectWrapper wrapper(&shape);
  // The count runs 1, 2, 1, 0, and the node is enabled only at the last step.
  const std::pair<bool, bool> steps[] = {
      {true, true},
      {true, true},
      {false, true},  // one request still holds it
      {false, false},
  };
  for (auto [request, disabled] : steps) {
    wrapper.set_disabled(request);
    EXPECT_EQ(wrapper.disabled(), disabled);
    EXPECT_EQ(shape.disabled, disabled);
  }
  EXPECT_EQ(wrapper.disabled_count(), 0);
}

TEST(ObjectWrapper, DeferredWritesWaitForTheEndOfTheFrameAndSurviveAFreedObject) {
  engine::SceneTree tree;
  auto* shape = tree.get_root()->add_child(std::make_unique<Switchable>());
  ObjectWrapper wrapper(shape);
  wrapper.set_deferred(true);
  wrapper.set_disabled(true);
  EXPECT_TRUE(wrapper.disabled());
  EXPECT_FALSE(shape->disabled);
  tree.step(1.0 / 60.0);
  EXPECT_TRUE(shape->disabled);

  shape->queue_free();
  tree.step(1.0 / 60.0);
  EXPECT_EQ(wrapper.object(), nullptr);
  // The count still drops from 1 to 0 although there is no node left to write to.
  wrapper.set_disabled(false);  // the write finds the object gone
  tree.step(1.0 / 60.0);
  EXPECT_EQ(wrapper.disabled_count(), 0);
  EXPECT_FALSE(wrapper.disabled());
}

TEST(ObjectWrapper, OtherPropertiesReachTheWrappedObject) {
  Switchable shape;
  ObjectWrapper wrapper(&shape);
  EXPECT_TRUE(wrapper.set("layer", 3));
  EXPECT_EQ(shape.layer, 3);
  EXPECT_EQ(wrapper.get("layer"), engine::Value(3));
  EXPECT_FALSE(wrapper.set("no_such_property", 1));
  // Setting the property by name takes the counted route too, so it must be paired with a later
  // release.
  EXPECT_TRUE(wrapper.set("disabled", true));
  EXPECT_EQ(wrapper.disabled_count(), 1);
}

}  // namespace
}  // namespace game
