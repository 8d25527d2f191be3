/*
 * Keeps the settings as one JSON object of section objects and turns it into line-based text and
 * back. A load runs from the file through parse, which stores each key under the section opened
 * last; a save runs from to_text into one atomic write. Both parse and set_value apply the same
 * name checks before they store, since a name that breaks them would read back as something else.
 * Lookups by section and key share find.
 */
#include "engine/io/config_file.h"

#include <algorithm>
#include <cmath>

#include "engine/io/atomic_file.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // UTF-8

// A carriage return counts as blank, so lines ending in "\r\n" lose it when trimmed. The line feed
// is left out because parse has already split on it.
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool has_line_break(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

// The special words are matched before the JSON parser sees them, because JSON has no such
// literals; the match is exact, so "Inf" is malformed. Nothing after the equals sign gives
// nullopt; an empty text has to be written as "".
std::optional<Json> parse_value(std::string_view text) {
  if (text == "inf" || text == "+inf") return Json(INFINITY);
  if (text == "-inf") return Json(-INFINITY);
  if (text == "nan") return Json(NAN);
  if (text.empty()) return std::nullopt;
  return parse_json(text);
}

// JSON output would turn a real that is not finite into null, so those are spelled here in the
// words parse_value accepts. Only the value itself is examined, not the elements of an array or
// object.
std::string value_text(const Json& value) {
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  }
  return to_json_text(value, false);
}

}  // namespace

// An equals sign is allowed, since parse recognises a section line by its first character before
// it looks for one.
bool ConfigFile::valid_section_name(std::string_view name) {
  return name.find(']') == std::string_view::npos && !has_line_break(name) && trim_blanks(name) == name;
}

bool ConfigFile::valid_key_name(std::string_view name) {
  // A key written on a file's first line behind a byte order mark would lose the mark.
  return !name.empty() && name.find('=') == std::string_view::npos && !has_line_break(name) &&
         trim_blanks(name) == name && name.front() != '[' && name.front() != ';' && name.front() != '#' &&
         !name.starts_with(kByteOrderMark);
}

// The pointer leads into data_, so use it before anything changes the settings.
const Json* ConfigFile::find(std::string_view section, std::string_view key) const {
  auto s = data_.find(section);
  if (s == data_.end()) return nullptr;
  auto k = s->find(key);
  if (k == s->end()) return nullptr;
  return &*k;
}

void ConfigFile::log_wrong_type(std::string_view section, std::string_view key) const {
  log_error("Wrong settings value type: " + std::string(section) + "/" + std::string(key));
}

Json ConfigFile::get_value(std::string_view section, std::string_view key, const Json& fallback) const {
  const Json* v = find(section, key);
  return v ? *v : fallback;
}

bool ConfigFile::set_value(std::string_view section, std::string_view key, const Json& value) {
  if (!valid_section_name(section)) {
    log_error("Invalid settings section name: " + std::string(section));
    return false;
  }
  if (!valid_key_name(key)) {
    log_error("Invalid settings key name: " + std::string(key));
    return false;
  }
  // Indexing creates the section and the key when they are absent, which is why both names are
  // checked first: a refused call leaves data_ untouched.
  data_[std::string(section)][std::string(key)] = value;
  return true;
}

bool ConfigFile::has_section(std::string_view section) const {
  return data_.contains(section);
}

bool ConfigFile::has_section_key(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

void ConfigFile::erase_section_key(std::string_view section, std::string_view key) {
  auto s = data_.find(section);
  // The section stays when its last key goes, so has_section still finds it.
  if (s != data_.end()) s->erase(std::string(key));
}

void ConfigFile::erase_section(std::string_view section) {
  data_.erase(std::string(section));
}

std::vector<std::string> ConfigFile::sections() const {
  std::vector<std::string> out;
  for (auto it = data_.begin(); it != data_.end(); ++it) out.push_back(it.key());
  return out;
}

std::vector<std::string> ConfigFile::keys(std::string_view section) const {
  std::vector<std::string> out;
  auto s = data_.find(section);
  if (s == data_.end()) return out;
  for (auto it = s->begin(); it != s->end(); ++it) out.push_back(it.key());
  return out;
}

void ConfigFile::parse(std::string_view text, std::string_view source) {
  clear();
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::string section;
  int line_number = 0;
  // The bound is inclusive, and the step past the end stops the loop. With "a=1\n" (4 bytes) the
  // first pass sets pos to 4, the second sees an empty line and sets it to 5.
  for (size_t pos = 0; pos <= text.size();) {
    size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = trim_blanks(text.substr(pos, end - pos));
    pos = end + 1;
    ++line_number;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;

    // Every way a line can fail leaves this false, so one log call below covers them all. A
    // refused section line also leaves `section` as it was.
    bool ok = false;
    if (line.front() == '[') {
      if (line.size() >= 2 && line.back() == ']') {
        std::string_view name = trim_blanks(line.substr(1, line.size() - 2));
        if (valid_section_name(name)) {
          section = std::string(name);
          // Registers a section even if no keys follow. One that appears twice keeps its earlier
          // keys and gains the later ones.
          if (!data_.contains(section)) data_[section] = Json::object();
          ok = true;
        }
      }
    } else if (size_t eq = line.find('='); eq != std::string_view::npos) {
      // The first equals sign splits the line, so a value may contain more: `k = "a=b"` gives the
      // key k and the text a=b. A comment after the value is not stripped and makes the line
      // malformed.
      std::string_view key = trim_blanks(line.substr(0, eq));
      if (valid_key_name(key)) {
        if (std::optional<Json> value = parse_value(trim_blanks(line.substr(eq + 1)))) {
          data_[section][std::string(key)] = std::move(*value);
          ok = true;
        }
      }
    }
    if (!ok) {
      log_error("Malformed settings line: " + std::string(source) + ":" + std::to_string(line_number) + ": " +
                std::string(line));
    }
  }
}

std::string ConfigFile::to_text() const {
  std::string out;
  auto write_keys = [&](const Json& keys) {
    for (auto it = keys.begin(); it != keys.end(); ++it) {
      out += it.key();
      out += " = ";
      out += value_text(it.value());
      out += '\n';
    }
  };
  // Keys of section "" have no header, so they must come first; written after a header, they would
  // read back into that section.
  auto top = data_.find("");
  if (top != data_.end()) write_keys(*top);
  for (auto it = data_.begin(); it != data_.end(); ++it) {
    if (it.key().empty()) continue;
    if (!out.empty()) out += '\n';
    out += "[" + it.key() + "]\n";
    write_keys(it.value());
  }
  return out;
}

ConfigLoadResult ConfigFile::load(const std::filesystem::path& path) {
  // Clearing before any check means a missing or unreadable file leaves empty settings, not the
  // previous ones.
  clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return ConfigLoadResult::kMissing;
  std::optional<std::string> text = read_file(path);
  if (!text) {
    log_error("Cannot read settings file: " + path.string());
    return ConfigLoadResult::kUnreadable;
  }
  parse(*text, path.string());
  return ConfigLoadResult::kOk;
}

bool ConfigFile::save(const std::filesystem::path& path) const {
  return write_file_atomic(path, to_text());
}

}  // namespace engine
