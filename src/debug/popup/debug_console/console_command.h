#pragma once
// One command of the debug console as the console prepares it from its table: the
// name typed, the help label, and the handler text ("_set_attr(name, value)") split
// into the method it names and the names of its arguments. A draw command names a
// drawing method instead and is switched on and off.

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ConsoleCommand {
  std::string name;
  std::string label;
  std::string method;
  std::vector<std::string> args;
  bool draw = false;

  // `handler`: the method name, then optionally its argument names in parentheses,
  // separated by commas (blanks are dropped). "f" and "f()" take none.
  static ConsoleCommand make(std::string name, std::string label, std::string_view handler,
                             bool draw = false);
};

}  // namespace game
