#include "engine/core/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"

namespace engine {
namespace {

// Records its lifecycle calls into a shared journal.
class Probe : public Node {
 public:
  Probe(std::string name, std::vector<std::string>* journal) : Node(std::move(name)), journal_(journal) {}

 protected:
  void _enter_tree() override { journal_->push_back("enter " + get_name()); }
  void _ready() override { journal_->push_back("ready " + get_name()); }
  void _exit_tree() override { journal_->push_back("exit " + get_name()); }
  void _process(double) override { journal_->push_back("process " + get_name()); }

 private:
  std::vector<std::string>* journal_;
};

TEST(Node, EnterTopDownReadyBottomUpExitBottomUp) {
  std::vector<std::string> journal;  // outlives the tree, whose nodes write to it
  SceneTree tree;
  auto parent = std::make_unique<Probe>("parent", &journal);
  parent->add_child(std::make_unique<Probe>("child", &journal));
  Node* p = tree.get_root()->add_child(std::move(parent));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"enter parent", "enter child", "ready child", "ready parent"}));
  journal.clear();
  tree.get_root()->remove_child(p);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit child", "exit parent"}));
}

TEST(Node, PathsAndMissingNodes) {
  SceneTree tree;
  Node* main = tree.get_root()->add_child(std::make_unique<Node>("main"));
  Node* hud = main->add_child(std::make_unique<Node>("hud"));
  Node* level =
      hud->add_child(std::make_unique<Node>("container"))->add_child(std::make_unique<Node>("level"));
  EXPECT_EQ(main->get_node("hud/container/level"), level);
  EXPECT_EQ(level->get_node("../../.."), main);
  EXPECT_EQ(level->get_node("/root/main/hud"), hud);
  EXPECT_EQ(level->get_path(), "/root/main/hud/container/level");
  EXPECT_EQ(main->get_node("hud/nothing/level"), nullptr);
  EXPECT_EQ(main->get_node("/other/main"), nullptr);
  // A sibling with a taken name is renamed, so paths stay unambiguous.
  Node* second = main->add_child(std::make_unique<Node>("hud"));
  EXPECT_EQ(second->get_name(), "hud2");
}

TEST(Node, GroupsFollowTreeMembership) {
  SceneTree tree;
  auto enemy = std::make_unique<Node>("enemy");
  enemy->add_to_group("targets");
  EXPECT_TRUE(tree.get_nodes_in_group("targets").empty());
  Node* e = tree.get_root()->add_child(std::move(enemy));
  EXPECT_EQ(tree.get_nodes_in_group("targets"), std::vector<Node*>{e});
  e->queue_free();
  tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_TRUE(tree.get_nodes_in_group("targets").empty());
}

// Members leave in bulk and come back: the list keeps joining order, holds each member
// once, and never shows one that left, also when another joins at a freed one's address.
TEST(Node, GroupsKeepJoiningOrderAsCrowdsLeaveAndJoin) {
  SceneTree tree;
  Node* root = tree.get_root();
  std::vector<Node*> members;
  for (int i = 0; i < 100; ++i) {
    Node* n = root->add_child(std::make_unique<Node>("member"));
    n->add_to_group("crowd");
    members.push_back(n);
  }
  std::vector<Node*> expected;
  for (int i = 0; i < 100; ++i) {
    if (i % 3 == 0) {
      members[size_t(i)]->remove_from_group("crowd");
    } else if (i % 3 == 1) {
      members[size_t(i)]->queue_free();
    } else {
      expected.push_back(members[size_t(i)]);
    }
  }
  tree.step(SceneTree::PHYSICS_DELTA);
  members[0]->add_to_group("crowd");  // back, now last
  expected.push_back(members[0]);
  Node* newcomer = root->add_child(std::make_unique<Node>("newcomer"));
  newcomer->add_to_group("crowd");
  expected.push_back(newcomer);
  // Out of the tree and back, before anyone read the list.
  std::unique_ptr<Node> out = root->remove_child(members[2]);
  Node* back = root->add_child(std::move(out));
  std::erase(expected, back);
  expected.push_back(back);
  EXPECT_EQ(tree.get_nodes_in_group("crowd"), expected);
  EXPECT_EQ(tree.get_first_node_in_group("crowd"), expected.front());
}

TEST(Node, DeferredAdditionsAndFreesHappenAtFrameEndInOrder) {
  std::vector<std::string> journal;  // outlives the tree, whose nodes write to it
  SceneTree tree;
  Node* root = tree.get_root();
  Node* doomed = root->add_child(std::make_unique<Probe>("doomed", &journal));
  Handle<Node> doomed_handle = doomed;
  Handle<Probe> late;
  root->call_deferred([&] { journal.push_back("deferred call"); });
  doomed->queue_free();
  late = root->add_child_deferred(std::make_unique<Probe>("late", &journal));
  journal.clear();
  EXPECT_TRUE(late.is_valid());
  EXPECT_FALSE(late->is_inside_tree());

  tree.step(SceneTree::PHYSICS_DELTA);
  // A node queued for freeing gets no more calls; the queue runs after the frame's callbacks.
  EXPECT_EQ(journal, (std::vector<std::string>{"deferred call", "enter late", "ready late", "exit doomed"}));
  EXPECT_FALSE(doomed_handle);
  EXPECT_TRUE(late->is_inside_tree());
}

TEST(Node, DeferredWorkForAFreedTargetIsDropped) {
  SceneTree tree;
  Node* parent = tree.get_root()->add_child(std::make_unique<Node>("parent"));
  bool called = false;
  parent->call_deferred([&] { called = true; });
  Handle<Node> child = parent->add_child_deferred(std::make_unique<Node>("child"));
  parent->queue_free();
  tree.step(SceneTree::PHYSICS_DELTA);
  tree.step(SceneTree::PHYSICS_DELTA);
  // The call ran (queued before the free), the child was added and then went with its parent.
  EXPECT_TRUE(called);
  EXPECT_FALSE(child);
}

}  // namespace
}  // namespace engine
