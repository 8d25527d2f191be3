/*
 * Keeps a node's owned children in step with what is derived from them: unique sibling names, the
 * name index, the drawing marks, and the groups and call lists of the SceneTree. Entering a tree
 * runs from parent to children, while readiness and leaving run from children to parent. Deferred
 * work goes to the node's own tree or, outside one, to SceneTree::current().
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {

// Past this many children a parent keeps an index of their names.
constexpr size_t kIndexedChildren = 32;

// The keys view the children's name_ strings, so a child must be unindexed before its name
// changes.
struct Node::ChildNames {
  std::unordered_map<std::string_view, Node*> by_name;  // views of the children's own names
  std::unordered_map<std::string, int> next_number;
};

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // Children go first, while this node is still whole.
  while (!children_.empty()) children_.pop_back();
  // Normally the node left the tree before; never leave group entries dangling.
  if (tree_) {
    for (const std::string& g : groups_) tree_->group_remove(g, this);
  }
}

// Under a parent the order matters: the old key is erased while it still matches name_, then the
// new name is chosen and indexed. This node is ignored in the search, so setting the name it
// already has adds no number.
void Node::set_name(std::string name) {
  if (!parent_) {
    name_ = std::move(name);
    return;
  }
  parent_->unindex_child(this);
  name_ = parent_->unique_child_name(name, this);
  parent_->index_child(this);
}

// Finds a name no sibling but `ignore` holds. With "coin" taken it tries "coin2", then "coin3",
// and so on. On an indexed parent next_number remembers where to go on: after "coin2" is given out
// it holds 3, so the next "coin" starts at "coin3". Without the index each search starts at 2
// again and may reuse a number that came free.
std::string Node::unique_child_name(const std::string& wanted, const Node* ignore) {
  if (wanted.empty()) {
    // Instance ids are unique, so a made-up name needs no search among the siblings.
    std::string made_up = "@";
    made_up += std::to_string(ignore ? ignore->get_instance_id() : get_instance_id());
    return made_up;
  }
  auto taken = [&](const std::string& n) {
    if (child_names_) {
      auto it = child_names_->by_name.find(n);
      return it != child_names_->by_name.end() && it->second != ignore;
    }
    for (const auto& c : children_) {
      if (c.get() != ignore && c->name_ == n) return true;
    }
    return false;
  };
  if (!taken(wanted)) return wanted;
  // try_emplace leaves an existing counter as it is; 2 is stored just the first time a name
  // clashes.
  int* next = child_names_ ? &child_names_->next_number.try_emplace(wanted, 2).first->second : nullptr;
  for (int i = next ? *next : 2;; ++i) {
    std::string candidate = wanted + std::to_string(i);
    if (taken(candidate)) continue;
    if (next) *next = i + 1;
    return candidate;
  }
}

// Must run after the child is in children_: the 33rd child makes the size exceed the limit, and
// the index is then built from the whole list, the new child included.
void Node::index_child(Node* child) {
  if (child_names_) {
    child_names_->by_name[child->name_] = child;
  } else if (children_.size() > kIndexedChildren) {
    child_names_ = std::make_unique<ChildNames>();
    for (const auto& c : children_) child_names_->by_name[c->name_] = c.get();
  }
}

void Node::unindex_child(const Node* child) {
  if (!child_names_) return;
  auto it = child_names_->by_name.find(child->name_);
  // The pointer is compared too, so that another child's entry under the same name stays.
  if (it != child_names_->by_name.end() && it->second == child) child_names_->by_name.erase(it);
}

// The name is settled before the child joins the list and the index. In a tree, the whole new
// branch enters first and is made ready after that, so a _ready hook finds the nodes below it
// already inside.
void Node::add_child_node(std::unique_ptr<Node> child) {
  assert(child && !child->parent_ && "a node has one parent");
  child->name_ = unique_child_name(child->name_, child.get());
  child->parent_ = this;
  Node* raw = child.get();
  children_.push_back(std::move(child));
  index_child(raw);
  if (raw->draws_in_branch()) {
    // The climb can stop at the first marked ancestor, since a marked node passes its mark on when
    // it is added to a parent.
    for (Node* n = this; n && !n->drawing_below_; n = n->parent_) n->drawing_below_ = true;
  }
  if (tree_) {
    raw->enter_tree(tree_);
    raw->propagate_ready();
  }
}

void Node::add_child_deferred_node(std::unique_ptr<Node> child) {
  SceneTree* tree = tree_ ? tree_ : SceneTree::current();
  if (!tree) {
    // With no tree to queue on, the child is added at once.
    add_child_node(std::move(child));
    return;
  }
  tree->add_deferred_child(this, std::move(child));
}

// Returns null when `child` is not a direct child. The child leaves the tree while it is still
// linked to its parent, so its exit hooks can still use get_parent() and get_path().
std::unique_ptr<Node> Node::remove_child(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  if (child->tree_) child->exit_tree();
  unindex_child(child);
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

// `to_index` counts places after the child is taken out: in a, b, c, moving a to 1 gives b, a, c.
// Larger values put it last. The name index holds pointers, not places, so it needs no update.
void Node::move_child(Node* child, size_t to_index) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  to_index = std::min(to_index, children_.size());
  children_.insert(children_.begin() + std::ptrdiff_t(to_index), std::move(owned));
}

int Node::get_index() const {
  if (!parent_) return -1;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return int(i);
  }
  return -1;
}

Node* Node::find_child(std::string_view name) const {
  if (child_names_) {
    auto it = child_names_->by_name.find(name);
    return it == child_names_->by_name.end() ? nullptr : it->second;
  }
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

// Walks one path element at a time. "/root/main/hud" climbs to the topmost node, checks that it is
// named "root", then looks for "main" and "hud" below it. An empty path gives this node, empty
// elements are skipped so "a//b" equals "a/b", and ".." above the top gives null.
Node* Node::get_node(std::string_view path) const {
  const Node* at = this;
  if (!path.empty() && path.front() == '/') {
    while (at->parent_) at = at->parent_;
    path.remove_prefix(1);
    // The first element names the root itself.
    const size_t slash = path.find('/');
    if (path.substr(0, slash) != at->name_) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part == "..") {
      at = at->parent_;
    } else if (!part.empty() && part != ".") {
      at = at->find_child(part);
    }
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

std::string Node::get_path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    path += '/';
    path += (*it)->name_;
  }
  return path;
}

// The search starts at the parent, so a node is not its own ancestor; null gives false.
bool Node::is_ancestor_of(const Node* node) const {
  for (const Node* n = node ? node->parent_ : nullptr; n; n = n->parent_) {
    if (n == this) return true;
  }
  return false;
}

// The node keeps its own list of groups, so those joined outside a tree are registered by
// enter_tree.
void Node::add_to_group(const std::string& group) {
  if (is_in_group(group)) return;
  groups_.push_back(group);
  if (tree_) tree_->group_add(group, this);
}

void Node::remove_from_group(const std::string& group) {
  auto it = std::find(groups_.begin(), groups_.end(), group);
  if (it == groups_.end()) return;
  // The tree is told before the erase, because `group` may refer to the very entry erased, as when
  // it comes from get_groups().
  if (tree_) tree_->group_remove(group, this);
  groups_.erase(it);
}

bool Node::is_in_group(std::string_view group) const {
  return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

bool Node::can_process() const {
  if (!tree_) return false;
  return !tree_->is_paused() || runs_while_paused();
}

// The nearest mode that is not INHERIT decides, so an ALWAYS node under a PAUSABLE one runs on. If
// the whole chain inherits, the answer is false.
bool Node::runs_while_paused() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->process_mode_ == ProcessMode::ALWAYS) return true;
    if (n->process_mode_ == ProcessMode::PAUSABLE) return false;
  }
  return false;
}

void Node::queue_free() {
  if (queued_for_deletion_) return;
  SceneTree* tree = tree_ ? tree_ : SceneTree::current();
  if (!tree) {
    log_error("queue_free without a scene tree: " + name_);
    return;
  }
  // Set once a tree has been found, so a call that failed for want of one can be repeated, while a
  // repeated request is not queued twice.
  queued_for_deletion_ = true;
  tree->queue_delete(this);
}

void Node::call_deferred(std::function<void()> fn) {
  SceneTree* tree = tree_ ? tree_ : SceneTree::current();
  if (tree) tree->call_deferred(this, std::move(fn));
}

// tree_, the call lists and the groups are set before the hooks, which may rely on them.
void Node::enter_tree(SceneTree* tree) {
  tree_ = tree;
  if (process_enabled_) tree->list(tree->process_list_, this, process_slot_);
  if (physics_process_enabled_) tree->list(tree->physics_list_, this, physics_slot_);
  for (const std::string& g : groups_) tree->group_add(g, this);
  _engine_enter_tree();
  _enter_tree();
  tree_entered.emit();
  // Index loop: an enter hook may add children.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->enter_tree(tree);
}

// Goes down into the children even when this node is ready, so later additions get their turn.
// ready_done_ is not reset on leaving, so a node that enters a tree again does not repeat _ready.
void Node::propagate_ready() {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
  if (ready_done_) return;
  ready_done_ = true;
  _ready();
  ready.emit();
}

// Undoes enter_tree from the last child up. tree_ is cleared at the very end, since the hooks and
// the removals from groups and lists still need it.
void Node::exit_tree() {
  // A child may have left already, when it was freed in the same batch.
  for (size_t i = children_.size(); i-- > 0;) {
    if (children_[i]->tree_) children_[i]->exit_tree();
  }
  tree_exiting.emit();
  _exit_tree();
  _engine_exit_tree();
  for (const std::string& g : groups_) tree_->group_remove(g, this);
  tree_->unlist(tree_->process_list_, process_slot_);
  tree_->unlist(tree_->physics_list_, physics_slot_);
  tree_ = nullptr;
}

// Outside a tree just the wish is stored, and enter_tree acts on it.
void Node::set_process(bool enabled) {
  process_enabled_ = enabled;
  if (!tree_) return;
  if (enabled) {
    tree_->list(tree_->process_list_, this, process_slot_);
  } else {
    tree_->unlist(tree_->process_list_, process_slot_);
  }
}

void Node::set_physics_process(bool enabled) {
  physics_process_enabled_ = enabled;
  if (!tree_) return;
  if (enabled) {
    tree_->list(tree_->physics_list_, this, physics_slot_);
  } else {
    tree_->unlist(tree_->physics_list_, physics_slot_);
  }
}

// Reached when a class has no override: the first call takes the node off the list.
// process_enabled_ stays true, so entering a tree again lists it once more.
void Node::_process(double) {
  if (tree_) tree_->unlist(tree_->process_list_, process_slot_);
}

void Node::_physics_process(double) {
  if (tree_) tree_->unlist(tree_->physics_list_, physics_slot_);
}

}  // namespace engine
