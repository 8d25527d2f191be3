/*
 * Checks the wording of a slow-frame line, the notes it is built from and the processor clock
 * beside them. Notes gather in one store shared by the whole process, and taking them empties it,
 * so whatever one step leaves behind would turn up in the next take. They are kept only during the
 * lifetime of a log.
 */
#include "src/main/slow_frame_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/frame_notes.h"

namespace game {
namespace {

TEST(SlowFrameLog, NotesOfOneKindAreSummedAndTheLongestComeFirst) {
  // The two bat notes rank by their sum, 1.0 + 1.25 = 2.25, which puts them between save and
  // process.
  const std::vector<engine::FrameNote> notes{{"process", 0.5},
                                             {"scene src/enemies/bat/bat", 1.0},
                                             {"save", 3.0},
                                             {"scene src/enemies/bat/bat", 1.25},
                                             {"wave end", 0.0}};
  EXPECT_EQ(slow_frame_line(812, 13.5, 6.1, 5.9, notes),
            "slow frame 812 at 13.50 s: 6.10 ms (cpu 5.90): save 3.00, scene src/enemies/bat/bat x2 2.25, "
            "process 0.50, wave end 0.00");
  EXPECT_EQ(slow_frame_line(1, 0.0, 9.0, 9.0, {}), "slow frame 1 at 0.00 s: 9.00 ms (cpu 9.00)");
}

TEST(SlowFrameLog, StepsAreNotedOnlyWhileALogListens) {
  { engine::FrameNoteScope unheard("save"); }
  EXPECT_TRUE(engine::FrameNotes::take().empty());
  {
    SlowFrameLog log(4.0);
    { engine::FrameNoteScope heard("scene", "src/maps/map_1"); }
    // The braces above have already closed the scene's scope, so its note comes first.
    engine::FrameNotes::add("wave end", 0.0);
    const std::vector<engine::FrameNote> notes = engine::FrameNotes::take();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].what, "scene src/maps/map_1");
    EXPECT_EQ(notes[1].what, "wave end");
    EXPECT_TRUE(engine::FrameNotes::take().empty());
  }
  engine::FrameNotes::add("wave end", 0.0);
  EXPECT_TRUE(engine::FrameNotes::take().empty());
}

// A frame's processor time leaves out the time the thread waited.
TEST(SlowFrameLog, ProcessorTimeDoesNotCountSleep) {
  const double before = thread_cpu_ms();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const double slept = thread_cpu_ms() - before;
  EXPECT_GE(slept, 0.0);
  EXPECT_LT(slept, 10.0);
}

}  // namespace
}  // namespace game
