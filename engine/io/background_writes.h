#pragma once
// File writes taken off the frame: a save waits on the disk (each atomic write syncs
// the file and its folder), which can take tens of milliseconds on a busy machine.
// While on, `write_in_background` hands a write to one writer thread, which runs the
// writes in the order they came; off (the default, and always in the browser), it runs
// the write at once on the caller's thread. A reader of a file so written calls
// `wait_for_background_writes` first, for that file alone where it can: a save queued
// just before must not hold up a read of another file.

#include <functional>
#include <string>

namespace engine {

// Turning off waits for the writes queued so far.
void set_background_writes(bool on);
bool background_writes_on();

// Runs `write` (true when it wrote) of `file` now, or queues it when on. When it fails,
// `on_failure` runs on the caller's thread: at once when off; when on, at the next
// `wait_for_background_writes` or `run_background_write_failures`. False only when the
// write ran at once and failed.
bool write_in_background(std::string file, std::function<bool()> write, std::function<void()> on_failure);

// Blocks until every queued write has ended, then runs the failures' callbacks.
void wait_for_background_writes();
// Blocks until the writes queued for `file` have ended (others may still be queued or
// running), then runs the callbacks of the failures so far.
void wait_for_background_writes(const std::string& file);
// Runs the callbacks of the writes that have failed so far, without waiting; true when
// there were any.
bool run_background_write_failures();

}  // namespace engine
