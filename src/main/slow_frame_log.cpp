/*
 * Turns the notes gathered during a frame into one line on stderr when the frame was slow. A log's
 * lifetime governs the note-taking: its constructor switches it on and its destructor off. The
 * line is built by a free function that needs no log, only the frame's figures and notes.
 */
#include "src/main/slow_frame_log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace game {

namespace {

struct SummedNote {
  std::string what;
  double ms = 0.0;
  int count = 0;
};

std::string two_decimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

double thread_cpu_ms() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // Seconds and nanoseconds are joined into milliseconds: 2 s and 500000 ns give 2000.5.
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
#else
  // std::clock counts the whole process, so work on other threads is included here.
  return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
#endif
}

SlowFrameLog::SlowFrameLog(double threshold_ms) : threshold_ms_(threshold_ms) {
  engine::FrameNotes::set_enabled(true);
}

SlowFrameLog::~SlowFrameLog() {
  engine::FrameNotes::set_enabled(false);
}

void SlowFrameLog::end_frame(int64_t frame, double seconds, double ms, double cpu_ms) {
  // Taken before the threshold is tested, so that a fast frame's notes do not end up in a later
  // slow frame's line.
  const std::vector<engine::FrameNote> notes = engine::FrameNotes::take();
  if (ms <= threshold_ms_) return;
  std::fprintf(stderr, "%s\n", slow_frame_line(frame, seconds, ms, cpu_ms, notes).c_str());
}

std::string slow_frame_line(int64_t frame, double seconds, double ms, double cpu_ms,
                            const std::vector<engine::FrameNote>& notes) {
  std::vector<SummedNote> summed;
  for (const engine::FrameNote& note : notes) {
    auto it =
        std::find_if(summed.begin(), summed.end(), [&](const SummedNote& s) { return s.what == note.what; });
    // insert gives back an iterator to the new entry, which matters because growing the vector
    // invalidates the old ones.
    if (it == summed.end()) it = summed.insert(summed.end(), {note.what});
    it->ms += note.ms;
    ++it->count;
  }
  // The sort is stable, so kinds with equal times stay in the order they were first noted.
  std::stable_sort(summed.begin(), summed.end(),
                   [](const SummedNote& a, const SummedNote& b) { return a.ms > b.ms; });
  std::string line = "slow frame " + std::to_string(frame) + " at " + two_decimals(seconds) +
                     " s: " + two_decimals(ms) + " ms (cpu " + two_decimals(cpu_ms) + ")";
  for (size_t i = 0; i < summed.size(); ++i) {
    line += i == 0 ? ": " : ", ";
    line += summed[i].what;
    if (summed[i].count > 1) line += " x" + std::to_string(summed[i].count);
    line += " " + two_decimals(summed[i].ms);
  }
  return line;
}

}  // namespace game
