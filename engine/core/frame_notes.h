#pragma once
// What a frame spent its time on, for finding the frames that hitch: the costly steps
// (the tree's phases, a save, a scene made, a texture or sound loaded) time themselves
// while the notes are on, and whoever watches the frames takes them at its end. Off,
// a timed step costs one test of a flag.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FrameNote {
  std::string what;
  double ms = 0.0;
};

class FrameNotes {
 public:
  static void set_enabled(bool enabled);
  static bool enabled() { return enabled_; }
  static void add(std::string what, double ms);
  // This frame's notes, in the order their steps ended; the list starts empty again.
  static std::vector<FrameNote> take();

 private:
  static inline bool enabled_ = false;
};

// Times the step it lives in and notes it as `what` and `detail` (say a scene's path).
// Both must outlive the scope.
class FrameNoteScope {
 public:
  explicit FrameNoteScope(std::string_view what, std::string_view detail = {});
  ~FrameNoteScope();
  FrameNoteScope(const FrameNoteScope&) = delete;
  FrameNoteScope& operator=(const FrameNoteScope&) = delete;

 private:
  std::string_view what_;
  std::string_view detail_;
  bool timing_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
