/*
 * Gathers step timings in one list shared by the whole program. A scope reads the clock when built
 * and adds its note when destroyed, and take() hands over the batch by swapping the list with an
 * empty one.
 */
#include "engine/core/frame_notes.h"

namespace engine {

namespace {

std::vector<FrameNote>& frame_note_list() {
  static std::vector<FrameNote> list;
  return list;
}

}  // namespace

void FrameNotes::set_enabled(bool enabled) {
  enabled_ = enabled;
  // Cleared on switching on as well as off, so no note from an earlier run turns up in the next.
  frame_note_list().clear();
}

void FrameNotes::add(std::string what, double ms) {
  if (enabled_) frame_note_list().push_back({std::move(what), ms});
}

std::vector<FrameNote> FrameNotes::take() {
  std::vector<FrameNote> taken;
  taken.swap(frame_note_list());
  return taken;
}

FrameNoteScope::FrameNoteScope(std::string_view what, std::string_view detail)
    : what_(what), detail_(detail), timing_(FrameNotes::enabled()) {
  // The flag is kept from here on, so a scope begun while notes were off never measures from an
  // unset start.
  if (timing_) start_ = std::chrono::steady_clock::now();
}

FrameNoteScope::~FrameNoteScope() {
  if (!timing_) return;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  std::string what(what_);
  if (!detail_.empty()) what.append(" ").append(detail_);
  FrameNotes::add(std::move(what), ms);
}

}  // namespace engine
