#pragma once
// The error log: faulty content or data is reported as a fixed text followed by
// the offending value, and the game goes on. Lines go to standard error and, when
// a file is set (developer builds), to that file too.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void log_error(std::string_view text);
void log_info(std::string_view text);

// Also append every line to this file ("" stops it).
void log_set_file(const std::string& path);
// Silences standard error (tests that expect errors).
void log_set_quiet(bool quiet);

// Counts and keeps the errors logged while it lives; tests use it to check that
// bad input was reported, and the content check that nothing was.
class ErrorCapture {
 public:
  ErrorCapture();
  ~ErrorCapture();
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  const std::vector<std::string>& errors() const { return errors_; }
  bool contains(std::string_view fragment) const;

 private:
  friend void log_error(std::string_view text);
  std::vector<std::string> errors_;
  ErrorCapture* previous_;
};

}  // namespace engine
