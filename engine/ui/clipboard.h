#pragma once
// The system clipboard for the text inputs; without a video system (headless runs,
// tests) a clipboard of the program's own.

#include <string>

namespace engine::ui::clipboard {

void set(const std::string& text);
std::string get();

}  // namespace engine::ui::clipboard
