/*
 * Splits a handler text into a method name and argument names.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/debug_console/console_command.h"

#include <algorithm>

namespace game {

ConsoleCommand ConsoleCommand::make(std::string name, std::string label, std::string_view handler,
                                    bool draw) {
  ConsoleCommand command{std::move(name), std::move(label), {}, {}, draw};
  const size_t open = handler.find('(');
  command.method = std::string(handler.substr(0, open));
  if (open == std::string_view::npos) return command;
  // From "_set_attr(name, value)" this takes "name, value", which becomes "name,value" and then
  // two arguments.
  std::string inner(handler.substr(open + 1, handler.find(')', open) - open - 1));
  std::erase(inner, ' ');
  if (inner.empty()) return command;
  size_t from = 0;
  while (true) {
    const size_t comma = inner.find(',', from);
    // Without a further comma the count is huge, and substr stops at the end of the text.
    command.args.push_back(inner.substr(from, comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return command;
}

}  // namespace game

#endif
