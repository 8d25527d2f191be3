#pragma once
// One small piece of an enemy's conduct (chase, attack, recoil, freeze), held by the
// host's behaviour container under a text id and driven by it: `on_start` once when
// made, `on_frame` every frame for behaviours with per-frame work, `on_remove` on each
// removal. Not a node: it lives as long as the container holds it, and it never
// outlives its host, which owns the container.
//
// Switching off is counted: every write of `disabled` moves `disabled_count` (true up,
// false down, with no floor at zero) and the behaviour is disabled while the count is
// above zero, so overlapping reasons to disable combine.

#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "src/enemies/behaviours/behaviour_host.h"

namespace game {

class BehaviourContainer;

class Behaviour : public engine::Object {
 public:
  ~Behaviour() override;

  // A group of BehaviourConstants; each handler sets its own in `on_start`.
  int group = 0;
  engine::Handle<BehaviourContainer> container;
  // The container's parent.
  engine::Handle<engine::Node> host;
  std::string id;

  bool is_disabled() const { return disabled_; }
  // The counting rule; emits disabled_changed only when the effective value changes.
  void set_disabled(bool value);
  int get_disabled_count() const { return disabled_count_; }

  // Whether the container calls on_frame every frame.
  bool has_frame_work() const { return has_frame_work_; }

  virtual void on_start() {}
  virtual void on_frame(double /*delta*/) {}
  virtual void on_remove() {}
  // Node fields cannot come from data; a spawner hands the target over this way (and
  // an enemy record's "player" target arrives here). False when the kind has no `target`.
  virtual bool set_target(const engine::Handle<engine::Node>& /*target*/) { return false; }

  engine::Signal<bool> disabled_changed;

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  explicit Behaviour(bool has_frame_work);

  // The host it drives, never null: a container sits under a behaviour host, which owns
  // the container that owns this behaviour, so it is there whenever the behaviour runs.
  BehaviourHost* body() const { return body_; }
  // The container that holds this behaviour: it outlives every call it makes.
  BehaviourContainer& holder() const;
  // The player while it exists, else null.
  static engine::Node2D* live_player();
  // A node's place in the world; nodes that are not 2D sit at the origin.
  static engine::Vec2 position_of(const engine::Node& node);

 private:
  friend class BehaviourContainer;

  bool has_frame_work_;
  bool disabled_ = false;
  int disabled_count_ = 0;
  BehaviourHost* body_ = nullptr;
};

}  // namespace game
