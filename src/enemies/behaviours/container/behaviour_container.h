#pragma once
// The node "behaviour_container" under an enemy body or group node: holds the host's
// behaviours by id, counts how often each id was added, runs the per-frame work of
// those that have some in the order they were added (later ones win when several
// write the velocity), switches whole groups off and on, and adds and removes the
// behaviours that the host's stats modifiers bring (the freeze).
//
// A behaviour removed while the frame's pass runs is not called again in that pass and
// is freed when the pass ends, so a behaviour may remove itself and go on.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value_json.h"
#include "src/core/behaviour_receiver.h"
#include "src/enemies/behaviours/behaviour.h"

namespace game {

class BehaviourContainer : public engine::Node, public BehaviourReceiver {
 public:
  BehaviourContainer();
  ~BehaviourContainer() override;

  // Follow the host's stats: modifier ids with a handler add and remove behaviours.
  bool connect_modifiers = true;

  // Adds the behaviour, or counts another use of an id already present (its data is
  // applied, it is not started again). `target`, when given, is handed to the
  // behaviour before it starts. Null for an id without a handler.
  Behaviour* add(const std::string& id, const engine::Value& data = nullptr,
                 const engine::Handle<engine::Node>& target = {});
  // As add, but a present id only gets the data, not another use.
  Behaviour* add_once(const std::string& id, const engine::Value& data = nullptr);
  // Takes back one use; on_remove runs on every call, the behaviour goes with the last use.
  void remove(const std::string& id);
  // The same through the modifier table; modifier ids without a handler are ignored.
  Behaviour* add_modifier_behaviour(const std::string& modifier_id, const engine::Value& data = nullptr);
  void remove_modifier_behaviour(const std::string& modifier_id);
  // Writes each key of `data` into the behaviour's field of that name; an unknown key
  // is logged ("invalid behavior data key: ") and skipped.
  void set_data(const std::string& id, const engine::Value& data);

  bool has(const std::string& id) const { return find(id) != nullptr; }
  Behaviour* get(const std::string& id) const;
  template <class T>
  T* get_as(const std::string& id) const {
    return dynamic_cast<T*>(get(id));
  }
  // Uses of the id not yet taken back; 0 when absent.
  int use_count(const std::string& id) const;
  // Ids with per-frame work, in the order they were added.
  std::vector<std::string> process_queue() const;

  // Whether a set exists for the group (one is made by its first member and stays).
  bool has_group(int group_id) const { return groups_.contains(group_id); }
  // False without a set; else whether every member is disabled (an empty set is).
  bool disabled_group(int group_id) const;
  void disable_group(int group_id) { set_group_disabled(group_id, true); }
  void enable_group(int group_id) { set_group_disabled(group_id, false); }
  // Moves whenever a behaviour joins or leaves or one is switched off or on: what the
  // two questions above found stands until it moves.
  uint64_t groups_revision() const { return groups_revision_; }

  // An enemy record's entry (content_record::add_behaviours): a "player" target arrives as `target`.
  void add_behaviour(const std::string& id, const engine::Value& data,
                     engine::Handle<engine::Node> target) override;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;

 private:
  struct Entry {
    std::string id;
    std::unique_ptr<Behaviour> behaviour;
    int ref_count = 1;
  };

  Entry* find(const std::string& id) const;
  void set_target(Behaviour& behaviour, const engine::Handle<engine::Node>& target);
  void set_group_disabled(int group_id, bool disabled);

  std::vector<std::unique_ptr<Entry>> entries_;
  std::map<int, std::vector<std::string>> groups_;
  // Null where a behaviour left during a pass; compacted after it.
  std::vector<Behaviour*> process_queue_;
  // Behaviours removed during the pass, freed after it.
  std::vector<std::unique_ptr<Behaviour>> retired_;
  bool dispatching_ = false;
  // Moved by add, remove and by a behaviour switching (Behaviour::set_disabled).
  friend class Behaviour;
  uint64_t groups_revision_ = 0;
  // The parent as a behaviour host while in the tree (null for a group node): its state
  // is asked every frame, and the parent outlives its children.
  const BehaviourHost* host_body_ = nullptr;
};

}  // namespace game
