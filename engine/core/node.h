#pragma once
// A node of the scene tree: owns its named children in order, is found by paths
// ("hud/container/level"), joins groups, and gets per-frame and physics-tick calls
// while inside a tree. Structural changes asked for during a frame (frees, deferred
// additions) happen at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class SceneTree;

// One byte, so that the flags each frame reads stay in the node's first cache line.
enum class ProcessMode : uint8_t {
  INHERIT,   // as the parent (the root is PAUSABLE)
  PAUSABLE,  // stops while the tree is paused
  ALWAYS,    // runs while paused too
};

class Node : public Object {
 public:
  explicit Node(std::string name = {});
  ~Node() override;

  const std::string& get_name() const { return name_; }
  // A name already taken by a sibling gets a number appended.
  void set_name(std::string name);

  Node* get_parent() const { return parent_; }
  SceneTree* get_tree() const { return tree_; }
  bool is_inside_tree() const { return tree_ != nullptr; }
  bool is_ready() const { return ready_done_; }

  // Adds at the end; the child enters the tree at once when this node is in one.
  template <class T>
  T* add_child(std::unique_ptr<T> child) {
    T* raw = child.get();
    add_child_node(std::move(child));
    return raw;
  }
  void add_child_node(std::unique_ptr<Node> child);
  // The child is added at the end of the frame (dropped if this node is gone by then).
  template <class T>
  Handle<T> add_child_deferred(std::unique_ptr<T> child) {
    Handle<T> h{child.get()};
    add_child_deferred_node(std::move(child));
    return h;
  }
  void add_child_deferred_node(std::unique_ptr<Node> child);
  // Takes the child out (it leaves the tree) and hands it back.
  std::unique_ptr<Node> remove_child(Node* child);
  void move_child(Node* child, size_t to_index);

  size_t get_child_count() const { return children_.size(); }
  Node* get_child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& get_children() const { return children_; }
  int get_index() const;

  // Relative ("a/b", "..", ".") or absolute ("/root/main/hud"); null when missing.
  Node* get_node(std::string_view path) const;
  template <class T>
  T* get_node_as(std::string_view path) const {
    return dynamic_cast<T*>(get_node(path));
  }
  Node* find_child(std::string_view name) const;
  bool has_node(std::string_view path) const { return get_node(path) != nullptr; }
  // Absolute path from the tree's root, e.g. "/root/main/hud".
  std::string get_path() const;
  bool is_ancestor_of(const Node* node) const;

  void add_to_group(const std::string& group);
  void remove_from_group(const std::string& group);
  bool is_in_group(std::string_view group) const;
  const std::vector<std::string>& get_groups() const { return groups_; }

  void set_process_mode(ProcessMode mode) { process_mode_ = mode; }
  ProcessMode get_process_mode() const { return process_mode_; }
  // Whether the per-frame and tick calls reach this node now (pause and modes).
  bool can_process() const;
  // Its process mode, or the nearest set one above it, is ALWAYS.
  bool runs_while_paused() const;
  // Switching calls off takes the node off the tree's call list; switching them on again
  // puts it last.
  void set_process(bool enabled);
  void set_physics_process(bool enabled);
  bool is_processing() const { return process_enabled_; }
  bool is_physics_processing() const { return physics_process_enabled_; }

  // Frees this node (and its children) at the end of the frame.
  void queue_free();
  bool is_queued_for_deletion() const { return queued_for_deletion_; }
  // Runs `fn` at the end of the frame if this node still exists then.
  void call_deferred(std::function<void()> fn);

  // Cheap kind tests for the hot paths that walk up the tree (transforms, tints).
  bool is_canvas_item() const { return kind_flags_ & KIND_CANVAS_ITEM; }
  bool is_node2d() const { return kind_flags_ & KIND_NODE2D; }
  // An interface control (engine/ui): the layout and input walks test it often.
  bool is_control() const { return kind_flags_ & KIND_CONTROL; }
  // A canvas item of a kind that draws itself (engine/render, the controls).
  bool draws() const { return kind_flags_ & KIND_DRAWS; }
  // This node or one below it draws, or once did: the draw walk skips other branches.
  bool draws_in_branch() const { return draws() || drawing_below_; }

  template <class T = Node>
  Handle<T> handle() const {
    return Handle<T>{static_cast<const T*>(this)};
  }

 protected:
  enum KindFlag : uint8_t { KIND_CANVAS_ITEM = 1, KIND_NODE2D = 2, KIND_CONTROL = 4, KIND_DRAWS = 8 };
  void add_kind_flag(KindFlag flag) { kind_flags_ |= flag; }

  virtual void _enter_tree() {}
  // Once per node, after its children are ready.
  virtual void _ready() {}
  virtual void _exit_tree() {}
  // For engine classes that join a server of the tree (the physics world): entering runs
  // before `_enter_tree`, leaving after `_exit_tree`, so game subclasses that override
  // those hooks need not call up.
  virtual void _engine_enter_tree() {}
  virtual void _engine_exit_tree() {}
  // The tree calls these only on nodes whose class overrides them: the base versions
  // take the node off the tree's call list, so an override must never call them.
  virtual void _process(double delta);
  virtual void _physics_process(double delta);

 private:
  friend class SceneTree;

  void enter_tree(SceneTree* tree);
  void propagate_ready();
  void exit_tree();
  std::string unique_child_name(const std::string& wanted, const Node* ignore);
  void index_child(Node* child);
  void unindex_child(const Node* child);

  // What the per-frame walks and the physics read of every node comes first, so that
  // with the object header it fills one cache line.
  Node* parent_ = nullptr;
  SceneTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  ProcessMode process_mode_ = ProcessMode::INHERIT;
  bool process_enabled_ = true;
  bool physics_process_enabled_ = true;
  bool ready_done_ = false;
  bool queued_for_deletion_ = false;
  uint8_t kind_flags_ = 0;
  // Set for good when a node that draws joins this branch (see draws_in_branch).
  bool drawing_below_ = false;
  std::string name_;
  std::vector<std::string> groups_;
  // Only on parents with many children: children by name, and the next number to try
  // for each name that came twice, so that a big container stays cheap to add to.
  struct ChildNames;
  std::unique_ptr<ChildNames> child_names_;
  // Set while the end-of-frame frees take this node from its parent, and on that parent.
  bool leaving_parent_ = false;
  bool dropping_children_ = false;
  // Places in the tree's lists of nodes that get per-frame and tick calls.
  uint32_t process_slot_ = NO_SLOT;
  uint32_t physics_slot_ = NO_SLOT;
  static constexpr uint32_t NO_SLOT = UINT32_MAX;

 public:
  Signal<> tree_entered;
  Signal<> tree_exiting;
  Signal<> ready;
};

}  // namespace engine
