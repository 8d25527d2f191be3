#include "engine/io/background_writes.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Writes on for the test's length, and off (waited for) after it.
struct WritesOnForTheTest {
  WritesOnForTheTest() { set_background_writes(true); }
  ~WritesOnForTheTest() { set_background_writes(false); }
};

TEST(BackgroundWrites, OffTheyRunAtOnceAndAFailureIsToldThen) {
  ASSERT_FALSE(background_writes_on());
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id ran_on;
  int failures = 0;
  EXPECT_TRUE(write_in_background(
      "a",
      [&] {
        ran_on = std::this_thread::get_id();
        return true;
      },
      [&] { ++failures; }));
  EXPECT_EQ(ran_on, caller);
  EXPECT_FALSE(write_in_background(
      "a", [] { return false; }, [&] { ++failures; }));
  EXPECT_EQ(failures, 1);
}

TEST(BackgroundWrites, OnTheyRunInOrderBesideTheCallerAndFailuresComeBackToIt) {
  WritesOnForTheTest on;
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<int> order;
  std::vector<std::thread::id> failed_on;
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(write_in_background(
        "a",
        [&, i] {
          std::lock_guard lock(mutex);
          order.push_back(i);
          return i % 7 != 3;
        },
        [&] { failed_on.push_back(std::this_thread::get_id()); }));
  }
  wait_for_background_writes();
  std::vector<int> expected(20);
  for (int i = 0; i < 20; ++i) expected[size_t(i)] = i;
  EXPECT_EQ(order, expected);
  // Writes 3, 10 and 17 failed; each is told once, on the caller's thread.
  ASSERT_EQ(failed_on.size(), 3u);
  for (std::thread::id id : failed_on) EXPECT_EQ(id, caller);
  EXPECT_FALSE(run_background_write_failures());
}

TEST(BackgroundWrites, TurningThemOffFinishesTheQueuedOnes) {
  int written = 0;
  bool failure_told = false;
  {
    WritesOnForTheTest on;
    for (int i = 0; i < 5; ++i)
      write_in_background("a",
                          [&] {
                            ++written;
                            return true;
                          },
                          {});
    write_in_background(
        "a", [] { return false; }, [&] { failure_told = true; });
  }
  EXPECT_EQ(written, 5);
  EXPECT_TRUE(failure_told);
  EXPECT_FALSE(background_writes_on());
}

TEST(BackgroundWrites, AReaderOfOneFileWaitsForItsWritesOnlyAndSeesTheFailures) {
  WritesOnForTheTest on;
  std::mutex gate;
  std::unique_lock held(gate);
  bool save_ended = false;
  // The save is stuck on its disk until the gate opens.
  write_in_background("save",
                      [&] {
                        std::lock_guard pass(gate);
                        save_ended = true;
                        return true;
                      },
                      {});
  // The history has nothing queued: reading it does not wait for the save.
  wait_for_background_writes("history");
  EXPECT_FALSE(save_ended);
  int failures = 0;
  write_in_background(
      "history", [] { return false; }, [&] { ++failures; });
  held.unlock();
  // Now it waits for its own write, which runs after the save.
  wait_for_background_writes("history");
  EXPECT_TRUE(save_ended);
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace engine
