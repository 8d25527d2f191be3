#include "engine/core/scene_tree.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_notes.h"
#include "engine/core/log.h"

namespace engine {
namespace {
SceneTree* g_current_tree = nullptr;
const std::vector<Node*> kNoNodes;
}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")), previous_current_(g_current_tree) {
  root_->set_process_mode(ProcessMode::PAUSABLE);
  g_current_tree = this;
  root_->enter_tree(this);
  root_->propagate_ready();
}

SceneTree::~SceneTree() {
  root_->exit_tree();
  root_.reset();
  services_.clear();
  if (g_current_tree == this) g_current_tree = previous_current_;
}

SceneTree* SceneTree::current() {
  return g_current_tree;
}

void SceneTree::step(double frame_delta) {
  // Taken out first: a call may ask for the frame after.
  for (std::function<void()>& fn : std::exchange(before_next_frame_, {})) fn();
  frame_delta_ = frame_length_source_ ? frame_length_source_(frame_delta) : frame_delta;
  const double screens = frame_delta_ * time_scale_;
  const double delta = screens * game_speed_;
  frame_started.emit();

  {
    FrameNoteScope note("timers");
    process_timers(delta, screens);
  }
  {
    FrameNoteScope note("process");
    if (game_speed_ == 1.0) {
      run_calls(process_list_, &Node::process_slot_, [delta](Node* n) { n->_process(delta); });
    } else {
      run_calls(process_list_, &Node::process_slot_,
                [delta, screens](Node* n) { n->_process(n->runs_while_paused() ? screens : delta); });
    }
  }

  {
    FrameNoteScope note("physics");
    physics_accumulator_ += delta;
    int ticks = 0;
    while (physics_accumulator_ + 1e-9 >= PHYSICS_DELTA && ticks < MAX_TICKS_PER_FRAME) {
      physics_accumulator_ -= PHYSICS_DELTA;
      ++ticks;
      in_physics_tick_ = true;
      run_calls(physics_list_, &Node::physics_slot_, [](Node* n) { n->_physics_process(PHYSICS_DELTA); });
      physics_ticked.emit(PHYSICS_DELTA);
      in_physics_tick_ = false;
      ++physics_frame_;
    }
    if (ticks == MAX_TICKS_PER_FRAME) physics_accumulator_ = 0.0;
  }

  {
    FrameNoteScope note("end of frame");
    flush_end_of_frame();
  }
  time_ += delta;
  ++frame_;
  frame_ended.emit();
}

void SceneTree::list(CallList& list, Node* node, uint32_t& slot) {
  if (slot != Node::NO_SLOT) return;
  slot = uint32_t(list.nodes.size());
  list.nodes.push_back(node);
}

void SceneTree::unlist(CallList& list, uint32_t& slot) {
  if (slot == Node::NO_SLOT) return;
  list.nodes[slot] = nullptr;
  ++list.gaps;
  slot = Node::NO_SLOT;
}

namespace {
// How many places ahead the call walks ask for a node's memory: a crowd's nodes lie
// apart in memory, and each call would otherwise start by waiting for its node.
constexpr size_t kCallPrefetchDistance = 8;
}  // namespace

template <class Call>
void SceneTree::run_calls(CallList& list, uint32_t Node::*slot, Call call) {
  // Nodes that enter during the walk are appended and called in this walk too (the
  // vector may grow: it is indexed afresh each time). When the walk closes gaps, each
  // node moves down over them before its call, so that a node leaving during a call
  // clears its own, current, place; gaps made behind the walk stay counted.
  std::vector<Node*>& nodes = list.nodes;
  const bool compact = list.gaps > nodes.size() / 4;
  size_t kept = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i + kCallPrefetchDistance < nodes.size()) __builtin_prefetch(nodes[i + kCallPrefetchDistance]);
    Node* n = nodes[i];
    if (!n) {
      if (compact) --list.gaps;
      continue;
    }
    if (compact) {
      if (i != kept) {
        nodes[kept] = n;
        n->*slot = uint32_t(kept);
      }
      ++kept;
    }
    if (n->queued_for_deletion_) continue;
    if (paused_ && !n->can_process()) continue;
    call(n);
  }
  if (compact) nodes.resize(kept);
}

void SceneTree::process_timers(double delta, double screens_delta) {
  // Timers made by a timeout handler start counting next frame.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    SceneTreeTimer* t = timers_[i].get();
    if (t->time_left <= 0.0 || (paused_ && !t->process_always)) continue;
    t->time_left -= t->process_always ? screens_delta : delta;
    if (t->time_left <= 0.0) {
      t->time_left = 0.0;
      t->timeout.emit();
    }
  }
  std::erase_if(timers_, [](const auto& t) { return t->time_left <= 0.0; });
}

Node* SceneTree::set_current_scene(std::unique_ptr<Node> scene,
                                   std::function<std::unique_ptr<Node>()> factory) {
  if (Node* old = current_scene_.get()) {
    if (Node* parent = old->get_parent()) parent->remove_child(old);
  }
  current_factory_ = std::move(factory);
  Node* raw = root_->add_child(std::move(scene));
  current_scene_ = raw;
  return raw;
}

void SceneTree::change_scene(std::function<std::unique_ptr<Node>()> factory) {
  pending_factory_ = std::move(factory);
}

bool SceneTree::reload_current_scene() {
  if (!current_factory_) return false;
  pending_factory_ = current_factory_;
  return true;
}

void SceneTree::swap_scene() {
  auto factory = std::move(pending_factory_);
  pending_factory_ = nullptr;
  std::unique_ptr<Node> scene = factory();
  if (!scene) {
    log_error("Scene factory made nothing");
    return;
  }
  set_current_scene(std::move(scene), std::move(factory));
}

void* SceneTree::get_service(const void* key) const {
  for (const auto& [k, service] : services_) {
    if (k == key) return service.get();
  }
  return nullptr;
}

void SceneTree::set_service(const void* key, std::shared_ptr<void> service) {
  for (auto& [k, existing] : services_) {
    if (k == key) {
      existing = std::move(service);
      return;
    }
  }
  services_.emplace_back(key, std::move(service));
}

Handle<SceneTreeTimer> SceneTree::create_timer(double seconds, bool process_always) {
  timers_.push_back(std::make_unique<SceneTreeTimer>(std::max(seconds, 1e-9), process_always));
  return Handle<SceneTreeTimer>{timers_.back().get()};
}

const std::vector<Node*>& SceneTree::get_nodes_in_group(std::string_view group) const {
  auto it = groups_.find(group);
  return it == groups_.end() ? kNoNodes : it->second.compacted(group_leavers_);
}

Node* SceneTree::get_first_node_in_group(std::string_view group) const {
  const auto& nodes = get_nodes_in_group(group);
  return nodes.empty() ? nullptr : nodes.front();
}

void SceneTree::call_group(std::string_view group, const std::function<void(Node*)>& fn) const {
  std::vector<Handle<Node>> members;
  for (Node* n : get_nodes_in_group(group)) members.emplace_back(n);
  for (const Handle<Node>& h : members) {
    if (Node* n = h.get()) fn(n);
  }
}

const std::vector<Node*>& SceneTree::Group::compacted(AddressFilter& leavers) {
  if (leaving.empty()) return members;
  leavers.reset(leaving.size());
  for (const Node* n : leaving) leavers.add(n);
  std::erase_if(members, [&](const Node* n) { return leavers.may_hold(n) && leaving.contains(n); });
  leaving.clear();
  return members;
}

void SceneTree::group_add(const std::string& group, Node* node) {
  Group& g = groups_[group];
  // A node that left and joins again (or a new node at a freed one's address) must not
  // lose its new entry to the old one's note.
  if (g.leaving.contains(node)) g.compacted(group_leavers_);
  g.members.push_back(node);
}

void SceneTree::group_remove(const std::string& group, Node* node) {
  auto it = groups_.find(group);
  if (it == groups_.end()) return;
  Group& g = it->second;
  g.leaving.insert(node);
  // Bounded, so a group nobody reads does not keep every node that ever left.
  if (g.leaving.size() > g.members.size() / 2 + 16) g.compacted(group_leavers_);
}

void SceneTree::call_deferred(std::function<void()> fn) {
  deferred_.push_back(Deferred{{}, false, std::move(fn), {}});
}

void SceneTree::call_deferred(const Node* target, std::function<void()> fn) {
  deferred_.push_back(Deferred{Handle<Node>{target}, true, std::move(fn), {}});
}

void SceneTree::add_deferred_child(Node* parent, std::unique_ptr<Node> child) {
  deferred_.push_back(Deferred{Handle<Node>{parent}, true, {}, std::move(child)});
}

void SceneTree::queue_delete(Node* node) {
  delete_queue_.emplace_back(node);
}

void SceneTree::call_before_next_frame(std::function<void()> fn) {
  before_next_frame_.push_back(std::move(fn));
}

void SceneTree::flush_end_of_frame() {
  ending_frame_ = true;
  // Deferred work may defer more work or free more nodes; run until both queues are empty.
  // The batches keep their buffers from frame to frame.
  for (int round = 0; round < 64 && (!deferred_.empty() || !delete_queue_.empty() || pending_factory_);
       ++round) {
    deferred_batch_.clear();
    deferred_batch_.swap(deferred_);
    for (Deferred& d : deferred_batch_) {
      Node* target = d.target.get();
      if (d.has_target && !target) continue;
      if (d.child) {
        target->add_child_node(std::move(d.child));
      } else if (d.fn) {
        d.fn();
      }
    }
    deferred_batch_.clear();
    free_batch_.clear();
    free_batch_.swap(delete_queue_);
    free_nodes(free_batch_);
    if (pending_factory_) swap_scene();
  }
  ending_frame_ = false;
}

void SceneTree::free_nodes(const std::vector<Handle<Node>>& nodes) {
  // Every node leaves the tree first; then each parent drops all its leaving children in
  // one pass, so that freeing many children of a big container costs one sweep of it.
  // The sweep asks the filter before it reads a child: a crowd's nodes lie apart in
  // memory, and reading each costs far more than the few that leave.
  leaving_.reset(nodes.size());
  for (const Handle<Node>& h : nodes) {
    Node* n = h.get();
    if (!n || n->leaving_parent_) continue;
    Node* parent = n->parent_;
    if (!parent) {
      if (n != root_.get()) log_error("Cannot free a node nobody owns: " + n->get_name());
      continue;
    }
    if (n->tree_) n->exit_tree();
    parent->unindex_child(n);
    n->leaving_parent_ = true;
    leaving_.add(n);
    if (!parent->dropping_children_) {
      parent->dropping_children_ = true;
      free_parents_.emplace_back(parent);
    }
  }
  for (const Handle<Node>& h : free_parents_) {
    Node* parent = h.get();
    if (!parent) continue;  // an exit callback deleted it, with its children
    parent->dropping_children_ = false;
    auto& children = parent->children_;
    size_t kept = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      Node* child = children[i].get();
      if (leaving_.may_hold(child) && child->leaving_parent_) {
        child->parent_ = nullptr;
        graveyard_.push_back(std::move(children[i]));
      } else {
        if (i != kept) children[kept] = std::move(children[i]);
        ++kept;
      }
    }
    children.resize(kept);
  }
  free_parents_.clear();
  graveyard_.clear();  // deleted only now: a dropped node may be a parent dropped from above
}

}  // namespace engine
