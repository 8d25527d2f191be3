/*
 * Stores entered lines and browses them with a cursor counted back from the newest.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/debug_console/console_history.h"

namespace game {

void ConsoleHistory::add(std::string line) {
  cursor = -1;
  values.push_back(std::move(line));
}

std::optional<std::string> ConsoleHistory::up() {
  if (values.empty()) return std::nullopt;
  cursor = cursor + 1 >= int(values.size()) ? 0 : cursor + 1;
  return current();
}

std::optional<std::string> ConsoleHistory::down() {
  if (values.empty()) return std::nullopt;
  // Down from -1 or 0 wraps to the oldest line: with three lines, cursor 2.
  cursor = cursor - 1 < 0 ? int(values.size()) - 1 : cursor - 1;
  return current();
}

std::string ConsoleHistory::current() const {
  // With three lines, cursor 0 reads index 2.
  return values[values.size() - 1 - size_t(cursor)];
}

}  // namespace game

#endif
