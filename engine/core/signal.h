#pragma once
// Synchronous signals: listeners run in connection order. A connection made with an
// owner ends when the owner is freed; connecting, disconnecting and freeing during an
// emission are safe (a listener added during an emission first hears the next one).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

namespace detail {
struct SignalCore {
  virtual ~SignalCore() = default;
  virtual void disconnect(uint64_t id) = 0;
  virtual bool is_connected(uint64_t id) const = 0;
};
}  // namespace detail

// Names one connection; safe to use after the signal is gone.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::SignalCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
  void disconnect() {
    if (auto c = core_.lock()) c->disconnect(id_);
    core_.reset();
  }
  bool connected() const {
    auto c = core_.lock();
    return c && c->is_connected(id_);
  }

 private:
  std::weak_ptr<detail::SignalCore> core_;
  uint64_t id_ = 0;
};

// Disconnects when it goes out of scope.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT(google-explicit-constructor)
  ScopedConnection(ScopedConnection&&) = default;
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      connection_.disconnect();
      connection_ = std::move(o.connection_);
    }
    return *this;
  }
  ~ScopedConnection() { connection_.disconnect(); }
  void disconnect() { connection_.disconnect(); }

 private:
  Connection connection_;
};

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Lives until disconnected or until the signal goes.
  Connection connect(Callback callback) { return add(Handle<Object>{}, false, std::move(callback)); }
  // Also ends when `owner` is freed.
  Connection connect(const Object* owner, Callback callback) {
    return add(Handle<Object>{owner}, true, std::move(callback));
  }
  template <class T>
  Connection connect(T* owner, void (T::*method)(Args...)) {
    return connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Ends every connection whose owner is `owner`.
  void disconnect_owner(const Object* owner) {
    if (!core_) return;
    const Handle<Object> h{owner};
    for (auto& s : core_->slots) {
      if (s->has_owner && s->owner == h) core_->kill(*s);
    }
    core_->compact_if_idle();
  }
  void disconnect_all() {
    if (!core_) return;
    for (auto& s : core_->slots) core_->kill(*s);
    core_->compact_if_idle();
  }

  // Connections still able to run (owners alive).
  size_t connection_count() const {
    size_t n = 0;
    if (core_) {
      for (const auto& s : core_->slots) n += s->live();
    }
    return n;
  }

  void emit(const Args&... args) {
    if (!core_) return;
    std::shared_ptr<Core> keep = core_;  // a listener may destroy the signal's holder
    ++keep->emitting;
    const size_t count = keep->slots.size();
    for (size_t i = 0; i < count; ++i) {
      SlotData* s = keep->slots[i].get();
      if (!s->alive) continue;
      if (s->has_owner && !s->owner) {
        keep->kill(*s);
        continue;
      }
      s->callback(args...);
    }
    --keep->emitting;
    keep->compact_if_idle();
  }

 private:
  struct SlotData {
    uint64_t id;
    Handle<Object> owner;
    bool has_owner;
    bool alive;
    Callback callback;
    bool live() const { return alive && (!has_owner || owner.is_valid()); }
  };

  struct Core final : detail::SignalCore {
    std::vector<std::unique_ptr<SlotData>> slots;
    uint64_t next_id = 1;
    int emitting = 0;
    size_t dead = 0;

    void kill(SlotData& s) {
      if (!s.alive) return;
      s.alive = false;
      ++dead;
    }
    // Removes dead slots, but never under a running emission.
    void compact_if_idle() {
      if (emitting == 0 && dead > 0) compact();
    }
    void compact() {
      std::erase_if(slots, [](const std::unique_ptr<SlotData>& s) { return !s->alive; });
      dead = 0;
    }
    void disconnect(uint64_t id) override {
      for (auto& s : slots) {
        if (s->id == id) kill(*s);
      }
      compact_if_idle();
    }
    bool is_connected(uint64_t id) const override {
      for (const auto& s : slots) {
        if (s->id == id) return s->live();
      }
      return false;
    }
  };

  Connection add(Handle<Object> owner, bool has_owner, Callback callback) {
    if (!core_) core_ = std::make_shared<Core>();
    if (core_->emitting == 0 && core_->slots.size() >= 8) {
      // Drop connections whose owners were freed, so long-lived signals do not grow.
      for (auto& s : core_->slots) {
        if (s->has_owner && !s->owner) core_->kill(*s);
      }
      core_->compact_if_idle();
    }
    const uint64_t id = core_->next_id++;
    core_->slots.push_back(
        std::make_unique<SlotData>(SlotData{id, owner, has_owner, true, std::move(callback)}));
    return Connection{core_, id};
  }

  std::shared_ptr<Core> core_;
};

}  // namespace engine
