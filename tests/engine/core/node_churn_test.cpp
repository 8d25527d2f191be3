// Big containers: many children named alike, freed in batches at the end of the frame.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"

namespace engine {
namespace {

// Writes its name to a journal when it leaves the tree. The journal is borrowed, so it must
// outlive each node that still has to exit.
class ExitCounter : public Node {
 public:
  ExitCounter(std::string name, std::vector<std::string>* journal)
      : Node(std::move(name)), journal_(journal) {}

 protected:
  void _exit_tree() override { journal_->push_back(get_name()); }

 private:
  std::vector<std::string>* journal_;
};

TEST(NodeChurn, NamesStayUniqueAndFindableInABigContainer) {
  SceneTree tree;
  Node* box = tree.get_root()->add_child(std::make_unique<Node>("box"));
  std::vector<Node*> added;
  for (int i = 0; i < 200; ++i) added.push_back(box->add_child(std::make_unique<Node>("enemy")));
  EXPECT_EQ(added[0]->get_name(), "enemy");
  EXPECT_EQ(added[1]->get_name(), "enemy2");
  // Indices 0, 3, ... 198 are 67 nodes. Index 0 is among them, so the plain name "enemy" loses its
  // holder while "enemy2" is still taken.
  for (int i = 0; i < 200; i += 3) added[size_t(i)]->queue_free();
  tree.step(SceneTree::PHYSICS_DELTA);
  for (int i = 0; i < 50; ++i) box->add_child(std::make_unique<Node>("enemy"));
  // Index 1 is no multiple of 3, so the pointer is still good here. The 50 additions came before
  // this rename, when "enemy2" was in use, so afterwards nobody may answer to that name.
  added[1]->set_name("boss");
  std::set<std::string> names;
  for (const auto& c : box->get_children()) {
    EXPECT_TRUE(names.insert(c->get_name()).second) << c->get_name();
    EXPECT_EQ(box->find_child(c->get_name()), c.get());
  }
  EXPECT_EQ(box->get_node("boss"), added[1]);
  EXPECT_EQ(box->find_child("enemy2"), nullptr);
  EXPECT_EQ(box->get_child_count(), 200u - 67u + 50u);
}

TEST(NodeChurn, FreeingAParentAndItsChildTogetherExitsEachOnce) {
  // The child has its own request and also goes down with its parent, so both queue orders are
  // tried: in neither may it exit twice.
  for (bool child_first : {false, true}) {
    std::vector<std::string> exits;  // outlives the tree, whose end exits the rest
    SceneTree tree;
    Node* box = tree.get_root()->add_child(std::make_unique<Node>("box"));
    for (int i = 0; i < 40; ++i)
      box->add_child(std::make_unique<ExitCounter>("n" + std::to_string(i), &exits));
    Node* parent = box->get_child(5);
    Node* child = parent->add_child(std::make_unique<ExitCounter>("child", &exits));
    Handle<Node> parent_handle = parent, child_handle = child, kept = box->get_child(6);
    if (child_first) child->queue_free();
    parent->queue_free();
    if (!child_first) child->queue_free();
    box->get_child(30)->queue_free();
    tree.step(SceneTree::PHYSICS_DELTA);
    // The three are n5, its child and n30. Two of them were direct children of the box, so 40
    // becomes 38, and n6 moves up to index 5.
    EXPECT_EQ(exits.size(), 3u);
    EXPECT_EQ(std::count(exits.begin(), exits.end(), "child"), 1);
    EXPECT_FALSE(parent_handle.is_valid());
    EXPECT_FALSE(child_handle.is_valid());
    EXPECT_TRUE(kept.is_valid());
    EXPECT_EQ(box->get_child_count(), 38u);
    EXPECT_EQ(box->get_child(5), kept.get());  // the others keep their order
  }
}

}  // namespace
}  // namespace engine
