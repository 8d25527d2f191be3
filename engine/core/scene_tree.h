#pragma once
// The frame loop. One call to `step` is one frame: input hooks, per-frame updates,
// the fixed 60 Hz physics ticks that are due, then the end-of-frame queue (deferred
// calls, additions, frees, scene switches). Drawing is the caller's, after `step`.
//
// Per-frame and tick calls go to the nodes in the order they entered the tree (so a
// parent before its children, an older sibling before a younger one), and only to nodes
// whose class has such a call: a scene of mostly passive nodes costs little to step.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/address_filter.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {

// A one-off timer made by `SceneTree::create_timer`; gone after it fires.
class SceneTreeTimer : public Object {
 public:
  SceneTreeTimer(double seconds, bool process_always) : time_left(seconds), process_always(process_always) {}
  double time_left;
  bool process_always;
  Signal<> timeout;
};

class SceneTree {
 public:
  static constexpr double PHYSICS_DELTA = 1.0 / 60.0;
  // A slow frame catches up at most this many ticks, so one stall cannot snowball.
  static constexpr int MAX_TICKS_PER_FRAME = 8;

  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  // The tree made last and still alive: the one the game runs in.
  static SceneTree* current();

  Node* get_root() const { return root_.get(); }

  void step(double frame_delta);
  // The length of the frame being stepped (or stepped last), before the time scale.
  double get_frame_delta() const { return frame_delta_; }
  // Replaces the length the loop gives each frame (a replay's recorded lengths); an empty
  // function gives the loop's own back.
  void set_frame_length_source(std::function<double(double)> source) {
    frame_length_source_ = std::move(source);
  }

  uint64_t get_frame() const { return frame_; }
  uint64_t get_physics_frame() const { return physics_frame_; }
  // Game time passed, scaled by the time scale and the game speed (seconds).
  double get_time() const { return time_; }
  bool is_in_physics_tick() const { return in_physics_tick_; }

  void set_paused(bool paused) { paused_ = paused; }
  bool is_paused() const { return paused_; }
  void set_time_scale(double scale) { time_scale_ = scale; }
  double get_time_scale() const { return time_scale_; }
  // The pace of the game world on top of the time scale: the nodes that stop while
  // paused, the physics ticks, the timers that pause and the game time run at it; the
  // nodes and timers that run while paused (the screens over the game) keep the plain pace.
  void set_game_speed(double speed) { game_speed_ = speed; }
  double get_game_speed() const { return game_speed_; }

  // The current scene: the child of the root that `change_scene` manages.
  Node* get_current_scene() const { return current_scene_.get(); }
  // Installs a scene now (start-up and tests).
  Node* set_current_scene(std::unique_ptr<Node> scene, std::function<std::unique_ptr<Node>()> factory = {});
  // Switches to the scene `factory` makes, at the end of the frame.
  void change_scene(std::function<std::unique_ptr<Node>()> factory);
  // Makes the current scene anew from its factory, at the end of the frame.
  bool reload_current_scene();

  Handle<SceneTreeTimer> create_timer(double seconds, bool process_always = false);

  const std::vector<Node*>& get_nodes_in_group(std::string_view group) const;
  Node* get_first_node_in_group(std::string_view group) const;
  // Calls `fn` on every member (a copy of the list is walked: members may leave).
  void call_group(std::string_view group, const std::function<void(Node*)>& fn) const;

  void call_deferred(std::function<void()> fn);
  void call_deferred(const Node* target, std::function<void()> fn);
  // Calls `fn` at the start of the next `step`, before anything of that frame (its
  // length, its input): as if it had been called between two frames.
  void call_before_next_frame(std::function<void()> fn);
  // True while the end-of-frame queue runs (deferred calls, additions, frees, a scene
  // change): what is made then has its own deferred work done before the next frame.
  bool is_ending_frame() const { return ending_frame_; }

  // Per-tree state of an engine server (the physics world), found by a key the server
  // owns (any address of its own). Kept until the tree goes, after every node has left it.
  void* get_service(const void* key) const;
  void set_service(const void* key, std::shared_ptr<void> service);

  // Hooks for the engine's servers.
  Signal<> frame_started;         // input dispatch
  Signal<double> physics_ticked;  // after the nodes' tick calls: bodies, overlaps, events
  Signal<> frame_ended;           // after the end-of-frame queue

 private:
  friend class Node;

  struct Deferred {
    Handle<Node> target;
    bool has_target = false;
    std::function<void()> fn;
    std::unique_ptr<Node> child;  // a deferred addition when set
  };

  // Leaving nulls a node's place; the gaps are closed only once they are many, since
  // closing them writes the new place into every node that moves down.
  struct CallList {
    std::vector<Node*> nodes;
    size_t gaps = 0;  // null places in `nodes`
  };
  static void list(CallList& list, Node* node, uint32_t& slot);
  static void unlist(CallList& list, uint32_t& slot);
  // Calls every listed node that may run now, closing the gaps left by nodes that left
  // when they are many.
  template <class Call>
  void run_calls(CallList& list, uint32_t Node::*slot, Call call);

  void queue_delete(Node* node);
  void add_deferred_child(Node* parent, std::unique_ptr<Node> child);
  void group_add(const std::string& group, Node* node);
  void group_remove(const std::string& group, Node* node);
  void process_timers(double delta, double screens_delta);
  void flush_end_of_frame();
  void free_nodes(const std::vector<Handle<Node>>& nodes);
  void swap_scene();

  std::unique_ptr<Node> root_;
  Handle<Node> current_scene_;
  std::function<std::unique_ptr<Node>()> current_factory_;
  std::function<std::unique_ptr<Node>()> pending_factory_;

  CallList process_list_;
  CallList physics_list_;
  // Members in joining order. Leaving only notes the member; the list is compacted in
  // one pass before anyone reads it, so a crowd leaving costs linear time, not quadratic.
  struct Group {
    std::vector<Node*> members;
    std::unordered_set<const Node*> leaving;
    // `leavers` is scratch space: the members are tested against it before the set.
    const std::vector<Node*>& compacted(AddressFilter& leavers);
  };
  mutable std::map<std::string, Group, std::less<>> groups_;
  mutable AddressFilter group_leavers_;
  std::vector<std::unique_ptr<SceneTreeTimer>> timers_;
  std::vector<Deferred> deferred_;
  std::vector<Handle<Node>> delete_queue_;
  std::vector<Deferred> deferred_batch_;
  std::vector<Handle<Node>> free_batch_;
  std::vector<Handle<Node>> free_parents_;
  AddressFilter leaving_;  // the nodes the frees of one round take from their parents
  std::vector<std::unique_ptr<Node>> graveyard_;

  std::function<double(double)> frame_length_source_;
  uint64_t frame_ = 0;
  uint64_t physics_frame_ = 0;
  double frame_delta_ = 0.0;
  double time_ = 0.0;
  double physics_accumulator_ = 0.0;
  double time_scale_ = 1.0;
  double game_speed_ = 1.0;
  bool paused_ = false;
  bool in_physics_tick_ = false;
  bool ending_frame_ = false;
  std::vector<std::function<void()>> before_next_frame_;
  SceneTree* previous_current_ = nullptr;
  std::vector<std::pair<const void*, std::shared_ptr<void>>> services_;
};

}  // namespace engine
