/*
 * Owns the host's behaviours and keeps three views of them in step: the entries with their use
 * counts, the ids by group, and the queue of those with per-frame work. add and remove update all
 * three and move the revision number. _process runs the queue, and while it does, removal only
 * blanks a slot and parks the object, since the behaviour may still be running. Signals from the
 * host's stats reach the same add and remove through the modifier table.
 */
#include "src/enemies/behaviours/container/behaviour_container.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "src/classes/data_record.h"
#include "src/components/stats/stats.h"
#include "src/enemies/behaviours/constants.h"

namespace game {

BehaviourContainer::BehaviourContainer() : engine::Node("behaviour_container") {}

BehaviourContainer::~BehaviourContainer() = default;

BehaviourContainer::Entry* BehaviourContainer::find(const std::string& id) const {
  for (const auto& entry : entries_) {
    if (entry->id == id) return entry.get();
  }
  return nullptr;
}

Behaviour* BehaviourContainer::get(const std::string& id) const {
  Entry* entry = find(id);
  return entry ? entry->behaviour.get() : nullptr;
}

int BehaviourContainer::use_count(const std::string& id) const {
  Entry* entry = find(id);
  return entry ? entry->ref_count : 0;
}

std::vector<std::string> BehaviourContainer::process_queue() const {
  std::vector<std::string> ids;
  for (const Behaviour* behaviour : process_queue_) {
    // Skips the slots blanked by a removal during the current pass.
    if (behaviour) ids.push_back(behaviour->id);
  }
  return ids;
}

Behaviour* BehaviourContainer::add(const std::string& id, const engine::Value& data,
                                   const engine::Handle<engine::Node>& target) {
  if (Entry* entry = find(id)) {
    ++entry->ref_count;
    // Repeated data is written in full again, so a "disabled": true in it counts each time: two
    // such adds leave disabled_count at 2.
    set_data(id, data);
    if (target) set_target(*entry->behaviour, target);
    return entry->behaviour.get();
  }
  std::unique_ptr<Behaviour> made = BehaviourConstants::create_handler(id);
  if (!made) return nullptr;
  Behaviour* behaviour = made.get();
  behaviour->id = id;
  behaviour->container = this;
  behaviour->host = get_parent();
  behaviour->body_ = dynamic_cast<BehaviourHost*>(get_parent());
  assert(behaviour->body_ && "a behaviour container sits under a behaviour host");
  // Stored before the data is applied, because set_data looks the behaviour up by id and would
  // find nothing otherwise.
  entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(made), 1}));
  // Data first: the handler's start-up sees it (and sets its own group over any given).
  set_data(id, data);
  if (target) set_target(*behaviour, target);
  behaviour->on_start();
  if (behaviour->has_frame_work()) process_queue_.push_back(behaviour);
  // The group is read only after on_start, where handlers set it. It has to stay the same until
  // removal, since remove looks under the behaviour's current group for the id.
  groups_[behaviour->group].push_back(id);
  ++groups_revision_;
  return behaviour;
}

// Three calls for one id leave its use count at 1, so a single remove takes it out.
Behaviour* BehaviourContainer::add_once(const std::string& id, const engine::Value& data) {
  if (Entry* entry = find(id)) {
    set_data(id, data);
    return entry->behaviour.get();
  }
  return add(id, data);
}

void BehaviourContainer::remove(const std::string& id) {
  Entry* entry = find(id);
  if (!entry) return;
  Behaviour* behaviour = entry->behaviour.get();
  // Runs before the count falls, so a handler is told even when other uses keep it alive.
  behaviour->on_remove();
  // on_remove may have removed it already.
  entry = find(id);
  // The pointer check covers an on_remove that removed this behaviour and added a new one under
  // the same id; the new one must not lose a use. With two uses, the first remove stops here at 1
  // and the second goes on at 0.
  if (!entry || entry->behaviour.get() != behaviour || --entry->ref_count > 0) return;

  if (auto group = groups_.find(behaviour->group); group != groups_.end()) std::erase(group->second, id);
  if (auto queued = std::find(process_queue_.begin(), process_queue_.end(), behaviour);
      queued != process_queue_.end()) {
    // _process walks the queue by index. If slot 0 were erased during its own call, slot 1 would
    // move down to 0 and be skipped, so the slot is only blanked.
    if (dispatching_) {
      *queued = nullptr;
    } else {
      process_queue_.erase(queued);
    }
  }
  // Taken out of the entry first, so that erasing the entry does not destroy the behaviour.
  // Outside a pass it is freed when this function returns.
  std::unique_ptr<Behaviour> owned = std::move(entry->behaviour);
  std::erase_if(entries_, [&](const std::unique_ptr<Entry>& e) { return e.get() == entry; });
  ++groups_revision_;
  if (dispatching_) retired_.push_back(std::move(owned));
}

Behaviour* BehaviourContainer::add_modifier_behaviour(const std::string& modifier_id,
                                                      const engine::Value& data) {
  const std::optional<std::string> id = BehaviourConstants::get_modifier_handler(modifier_id);
  return id ? add(*id, data) : nullptr;
}

void BehaviourContainer::remove_modifier_behaviour(const std::string& modifier_id) {
  if (const std::optional<std::string> id = BehaviourConstants::get_modifier_handler(modifier_id))
    remove(*id);
}

void BehaviourContainer::set_data(const std::string& id, const engine::Value& data) {
  Behaviour* behaviour = get(id);
  // The default null data ends here, so an add without data writes no fields.
  if (!behaviour || !data.is_object() || data.empty()) return;
  for (const auto& [key, value] : data.items()) {
    if (!behaviour->has_property(key)) {
      engine::log_error("invalid behavior data key: " + key);
    } else if (!behaviour->set(key, value)) {
      engine::log_error("Invalid behaviour data value: " + key + " = " + value.dump());
    }
  }
}

void BehaviourContainer::set_target(Behaviour& behaviour, const engine::Handle<engine::Node>& target) {
  if (!behaviour.set_target(target)) engine::log_error("invalid behavior data key: target");
}

bool BehaviourContainer::disabled_group(int group_id) const {
  auto group = groups_.find(group_id);
  if (group == groups_.end()) return false;
  // A single enabled member makes the answer false; an id that no longer resolves does not count
  // against it.
  return std::all_of(group->second.begin(), group->second.end(), [&](const std::string& id) {
    const Behaviour* behaviour = get(id);
    return !behaviour || behaviour->is_disabled();
  });
}

// Moves each member's count by one rather than setting a state, so disabling and enabling calls
// have to pair up: after two disables, one enable leaves the members off.
void BehaviourContainer::set_group_disabled(int group_id, bool disabled) {
  auto group = groups_.find(group_id);
  if (group == groups_.end()) return;
  // A listener of disabled_changed may change the group: walk the ids it had.
  const std::vector<std::string> ids = group->second;
  for (const std::string& id : ids) {
    // The lookup is repeated for each id because a listener may have removed a later one
    // meanwhile.
    if (Behaviour* behaviour = get(id)) behaviour->set_disabled(disabled);
  }
}

void BehaviourContainer::add_behaviour(const std::string& id, const engine::Value& data,
                                       engine::Handle<engine::Node> target) {
  if (data.is_object() && data.value("target", engine::Value()) == "player") {
    // Works on a copy without the key, since the target travels as a handle and set_data would
    // treat "target" as a field to write.
    engine::Value rest = data;
    rest.erase("target");
    // A missing player still counts as the behaviour's (empty) target.
    Behaviour* behaviour = add(id, rest, target);
    // add passes over an empty handle, so it is handed over here; unlike a real target, it arrives
    // after on_start.
    if (behaviour && !target) set_target(*behaviour, target);
    return;
  }
  add(id, data, target);
}

void BehaviourContainer::_enter_tree() {
  // Cast once and kept, since _process asks for the host's state every frame.
  host_body_ = dynamic_cast<const BehaviourHost*>(get_parent());
  assert(host_body_ && "a behaviour container sits under a behaviour host");
}

void BehaviourContainer::_exit_tree() {
  host_body_ = nullptr;
}

void BehaviourContainer::_ready() {
  if (!connect_modifiers) return;
  // Null for a host without stats.
  Stats* stats = host_body_->get_stats();
  if (!stats) {
    engine::log_error("not found stats node");
    return;
  }
  // Each signal counts one use or takes one back, so a modifier reported as added twice keeps its
  // behaviour until it has been reported as removed twice.
  stats->modifier_added.connect(this, [this](const Stats::Record& record) {
    assert(record && "the stats hand over the added modifier's record");
    add_modifier_behaviour(record->id());
  });
  stats->modifier_removed.connect(this, [this](const Stats::Record& record) {
    assert(record && "the stats hand over the removed modifier's record");
    remove_modifier_behaviour(record->id());
  });
}

void BehaviourContainer::_process(double delta) {
  // A body that died this frame stays dead until it is freed at the frame's end.
  if (host_body_->state == STATES::DEAD) return;
  // Behaviours added during the pass first run in the next one.
  const size_t count = process_queue_.size();
  dispatching_ = true;
  for (size_t i = 0; i < count; ++i) {
    if (Behaviour* behaviour = process_queue_[i]) behaviour->on_frame(delta);
  }
  dispatching_ = false;
  // Holes are closed only once no index is in use; the remaining behaviours keep their order.
  std::erase(process_queue_, nullptr);
  retired_.clear();
}

}  // namespace game
