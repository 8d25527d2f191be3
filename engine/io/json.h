#pragma once
// JSON values keep their keys in insertion order; text is written with one tab per
// level, so files written by the game diff cleanly and read like the ones people write.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

// Where and why a text is not JSON. line and column count from 1; column counts bytes.
struct JsonError {
  int line = 0;
  int column = 0;
  std::string message;
};

// Arrays and objects nested deeper than this are refused: every reader of outside
// input comes here, and the writer and the value's copies recurse per level.
inline constexpr int kMaxJsonDepth = 64;

// Parses `text`. On failure (including nesting deeper than kMaxJsonDepth) returns
// nullopt and, when `error` is given, fills it. Nothing is logged (the caller knows
// which file it was).
std::optional<Json> parse_json(std::string_view text, JsonError* error = nullptr);

// indent_with_tabs: one tab per level, one key or element per line; otherwise the
// compact one-line form. No trailing newline. Invalid UTF-8 in texts becomes U+FFFD.
std::string to_json_text(const Json& value, bool indent_with_tabs = true);

// Reads and parses a file. A missing, unreadable or invalid file gives nullopt with
// an error logged ("Invalid JSON: " + path:line:column: message, or "Cannot read
// JSON file: " + path); `error` is filled too when given.
std::optional<Json> read_json_file(const std::filesystem::path& path, JsonError* error = nullptr);

// Writes to_json_text(value, indent_with_tabs) plus a newline, atomically.
bool write_json_file(const std::filesystem::path& path, const Json& value, bool indent_with_tabs = true);

}  // namespace engine
