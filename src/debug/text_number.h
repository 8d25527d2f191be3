#pragma once
// Numbers typed by developers into the console and the wave editor, read leniently:
// a text without digits reads as 0, so a half-typed value never fails.

#include <string_view>

namespace game {

// The digits of the text read as one whole number ("12", "x1y2" and "12abc" give 12);
// negative when a minus sign stands before the first digit; 0 without digits.
int whole_number(std::string_view text);
// The number the text begins with ("1.5", "2x" gives 2, "-0.5"); 0 when it begins with none.
double real_number(std::string_view text);

}  // namespace game
