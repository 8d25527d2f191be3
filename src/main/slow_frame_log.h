#pragma once
// Finds the frames that hitch: turns the frame notes on and, for each frame slower than
// its threshold, writes one line to stderr with the frame's number, its length and the
// steps that took its time (notes of one kind summed, e.g. a wave's burst of enemies).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/frame_notes.h"

namespace game {

class SlowFrameLog {
 public:
  explicit SlowFrameLog(double threshold_ms);
  ~SlowFrameLog();
  SlowFrameLog(const SlowFrameLog&) = delete;
  SlowFrameLog& operator=(const SlowFrameLog&) = delete;

  // At each frame's end: takes the frame's notes, and writes them when it was slow.
  void end_frame(int64_t frame, double seconds, double ms, double cpu_ms);

 private:
  double threshold_ms_;
};

// The processor time this thread has used, in milliseconds: a frame's share of it
// leaves out the time the machine gave to other programs (and to the save writer).
double thread_cpu_ms();

// "slow frame 812 at 13.53 s: 6.10 ms (cpu 5.92): save 3.02, scene src/enemies/bat/bat x4 1.20, ..."
// Notes of one name are summed; the longest come first.
std::string slow_frame_line(int64_t frame, double seconds, double ms, double cpu_ms,
                            const std::vector<engine::FrameNote>& notes);

}  // namespace game
