/*
 * Wraps the JSON parser so that bad input comes back as nullopt with a position and message
 * instead of an exception, and adds whole-file reading and writing. Text is scanned for nesting
 * depth before it is parsed. The file functions add logging and an atomic write around the
 * in-memory ones.
 */
#include "engine/io/json.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"

namespace engine {
namespace {

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 2,
// column 3: syntax error while parsing ..."; keep the part after the position.
std::string clean_message(const std::string& what) {
  std::string text = what;
  if (text.rfind("[json.exception.", 0) == 0) {
    size_t close = text.find("] ");
    if (close != std::string::npos) text.erase(0, close + 2);
  }
  // Looked up after the first cut, so the position is measured in the shortened text. Messages of
  // another shape pass unchanged.
  size_t colon = text.find(": ");
  if (text.rfind("parse error", 0) == 0 && colon != std::string::npos) text.erase(0, colon + 2);
  return text;
}

// The byte offset of the first bracket that opens level kMaxJsonDepth + 1, or npos.
// Brackets inside texts do not count; text that is not JSON is left to the parser.
size_t too_deep_at(std::string_view text) {
  int depth = 0;
  bool in_text = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_text) {
      // Skips the escaped character, so the quote in \" does not end the text.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_text = false;
      }
    } else if (c == '"') {
      in_text = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      // Stray closing brackets can take this below zero; the parser stops at the first of them
      // anyway.
      --depth;
    }
  }
  return std::string_view::npos;
}

void fill_error(std::string_view text, size_t offending, std::string message, JsonError& error) {
  offending = std::min(offending, text.size());
  std::string_view before = text.substr(0, offending);
  size_t last_newline = before.rfind('\n');
  error.line = 1 + int(std::count(before.begin(), before.end(), '\n'));
  error.column = int(last_newline == std::string_view::npos ? offending + 1 : offending - last_newline);
  error.message = std::move(message);
}

}  // namespace

std::optional<Json> parse_json(std::string_view text, JsonError* error) {
  // Runs first, so text nested too deeply is refused before any value is built.
  if (const size_t deep = too_deep_at(text); deep != std::string_view::npos) {
    if (error)
      fill_error(text, deep, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", *error);
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // e.byte is the count of bytes read, the offending one included.
    if (error)
      fill_error(text, e.byte == 0 ? size_t(0) : size_t(e.byte - 1), clean_message(e.what()), *error);
  } catch (const std::exception& e) {
    // Other exceptions carry no byte position, so the start of the text stands in.
    if (error) *error = JsonError{1, 1, e.what()};
  }
  return std::nullopt;
}

std::string to_json_text(const Json& value, bool indent_with_tabs) {
  if (indent_with_tabs) return value.dump(1, '\t', false, Json::error_handler_t::replace);
  // Without indentation the result is a single line, as ConfigFile needs for its values. Invalid
  // UTF-8 is replaced; the default handler would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> read_json_file(const std::filesystem::path& path, JsonError* error) {
  std::optional<std::string> text = read_file(path);
  if (!text) {
    log_error("Cannot read JSON file: " + path.string());
    if (error) *error = JsonError{0, 0, "cannot read the file"};
    return std::nullopt;
  }
  JsonError local;
  // Gives the log line a position even when the caller passes no error object.
  JsonError& err = error ? *error : local;
  std::optional<Json> value = parse_json(*text, &err);
  if (!value) {
    log_error("Invalid JSON: " + path.string() + ":" + std::to_string(err.line) + ":" +
              std::to_string(err.column) + ": " + err.message);
  }
  return value;
}

bool write_json_file(const std::filesystem::path& path, const Json& value, bool indent_with_tabs) {
  std::string text = to_json_text(value, indent_with_tabs);
  text += '\n';
  return write_file_atomic(path, text);
}

}  // namespace engine
