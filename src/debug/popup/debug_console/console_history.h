#pragma once
// The lines entered in the debug console, oldest first, and where browsing stands:
// cursor 0 is the newest line, -1 is not browsing. Browsing wraps at both ends.

#include <optional>
#include <string>
#include <vector>

namespace game {

class ConsoleHistory {
 public:
  std::vector<std::string> values;
  int cursor = -1;

  // Appends a line entered and ends browsing.
  void add(std::string line);
  // One step back (toward older lines); nothing when empty.
  std::optional<std::string> up();
  // One step forward (toward newer lines); nothing when empty.
  std::optional<std::string> down();

 private:
  std::string current() const;
};

}  // namespace game
