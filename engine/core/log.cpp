/*
 * Writes each line to standard error and, if a path is set, to a file, through one shared state
 * made on first use. Errors also go to the newest live ErrorCapture. Captures link back through
 * previous_, so they must be destroyed in the reverse order of their making.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::string file_path;  // opened on the first line, so a clean run leaves no file
  std::ofstream file;
  bool quiet = false;
  ErrorCapture* capture = nullptr;
};

LogState& state() {
  static LogState s;
  return s;
}

// A save written in the background logs its failure from the writer's thread.
std::mutex& log_mutex() {
  static std::mutex mutex;
  return mutex;
}

void write_line(std::string_view prefix, std::string_view text) {
  LogState& s = state();
  if (!s.quiet) {
    std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(text.size()), text.data());
  }
  if (!s.file_path.empty() && !s.file.is_open()) s.file.open(s.file_path, std::ios::app);
  if (s.file.is_open()) {
    s.file << prefix << text << '\n';
    // Flushed per line, so that what was logged just before a crash is already out of the stream's
    // buffer.
    s.file.flush();
  }
}

}  // namespace

void log_error(std::string_view text) {
  std::lock_guard lock(log_mutex());
  write_line("ERROR: ", text);
  // Just the innermost capture gets the text; an outer one misses errors logged while an inner one
  // lives.
  if (ErrorCapture* c = state().capture) c->errors_.emplace_back(text);
}

void log_info(std::string_view text) {
  std::lock_guard lock(log_mutex());
  write_line("", text);
}

void log_set_file(const std::string& path) {
  LogState& s = state();
  // Closing makes write_line open the new path at its next line; with an empty path the file stays
  // closed.
  if (s.file.is_open()) s.file.close();
  s.file_path = path;
}

void log_set_quiet(bool quiet) {
  state().quiet = quiet;
}

ErrorCapture::ErrorCapture() : previous_(state().capture) {
  state().capture = this;
}

ErrorCapture::~ErrorCapture() {
  state().capture = previous_;
}

bool ErrorCapture::contains(std::string_view fragment) const {
  for (const std::string& e : errors_) {
    if (e.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
