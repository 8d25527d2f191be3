#pragma once
// Test hooks for engine/io/atomic_file.cpp. Not for game code.

namespace engine::testing {

// Where a write_file_atomic() call is made to "crash" (stop and return false).
enum class AtomicWriteFault {
  kNone,
  // After the temporary file was written and flushed, before the rename: the
  // temporary file is left behind, as a real crash would leave it.
  kStopBeforeRename,
};

// Sets the fault for the following write_file_atomic() calls (all threads).
void set_atomic_write_fault(AtomicWriteFault fault);

// Sets a fault for its lifetime.
class ScopedAtomicWriteFault {
 public:
  explicit ScopedAtomicWriteFault(AtomicWriteFault fault) { set_atomic_write_fault(fault); }
  ~ScopedAtomicWriteFault() { set_atomic_write_fault(AtomicWriteFault::kNone); }
  ScopedAtomicWriteFault(const ScopedAtomicWriteFault&) = delete;
  ScopedAtomicWriteFault& operator=(const ScopedAtomicWriteFault&) = delete;
};

}  // namespace engine::testing
