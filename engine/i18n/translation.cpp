/*
 * Loads message tables from CSV or JSON and looks texts up by key. The loaders normalize locale
 * codes, keep one table per code and let later texts replace earlier ones. Lookup walks the
 * current locale's chain and then the fallback's, through a cached list of table pointers. That
 * list is rebuilt on the next lookup after path_dirty_ is set, so code that adds or drops a table
 * or changes a locale must set the flag. Placeholders are filled in a separate pass over the text
 * found.
 */
#include "engine/i18n/translation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/directory.h"

namespace engine {
namespace {

// Handles ASCII only, so the result doesn't depend on the C locale as std::tolower's does.
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
char upper(char c) {
  return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Also true for an empty view; normalize_locale() tests the length first.
bool is_alpha(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// "\n", "\t", "\\" and "\"" in a cell, as in Godot's CSV translations.
std::string unescape_cell(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    char c = cell[i];
    // Unknown escapes and a lone backslash at the end stay as they are: \d keeps both characters.
    if (c == '\\' && i + 1 < cell.size()) {
      char n = cell[i + 1];
      if (n == 'n' || n == 't' || n == '\\' || n == '"') {
        out += n == 'n' ? '\n' : n == 't' ? '\t' : n;
        // Skips the second character too, so \\n in a cell gives a backslash and an n, not a line
        // break.
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

struct CsvRecord {
  // Line where the record starts, for log messages; quoted line breaks can make a record span
  // several lines.
  int line = 0;
  std::vector<std::string> cells;
};

// RFC 4180. False (logged) on an unclosed quote; the records before it are kept.
bool parse_csv(std::string_view text, std::string_view source, std::vector<CsvRecord>& records) {
  // A UTF-8 byte order mark would hide an opening quote or become part of the first header cell.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int line = 1;
  size_t i = 0;
  while (i < text.size()) {
    CsvRecord record;
    record.line = line;
    // Each pass stores one cell, so even a blank line gives a record with one empty cell, and
    // cells[0] can be read without a check.
    while (true) {
      std::string cell;
      if (i < text.size() && text[i] == '"') {
        ++i;
        bool closed = false;
        while (i < text.size()) {
          char c = text[i++];
          if (c == '"') {
            // A doubled quote stands for one and doesn't end the cell: "a""b" reads as a"b.
            if (i < text.size() && text[i] == '"') {
              cell += '"';
              ++i;
            } else {
              closed = true;
              break;
            }
          } else {
            // Line breaks in quotes belong to the cell but still count, so later records report
            // the right line.
            if (c == '\n') ++line;
            cell += c;
          }
        }
        if (!closed) {
          log_error("Malformed translation file: " + std::string(source) + ":" + std::to_string(record.line) +
                    ": unclosed quote");
          return false;
        }
        // Text after the closing quote up to the separator is kept as it is.
        while (i < text.size() && text[i] != ',' && text[i] != '\n') {
          // With CRLF line ends the \r sits here, after the closing quote, and must not enter the
          // cell.
          if (text[i] != '\r') cell += text[i];
          ++i;
        }
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n') cell += text[i++];
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
      }
      record.cells.push_back(std::move(cell));
      // A comma promises another cell even at the end of the text: "a," gives two cells, the
      // second empty.
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      break;  // end of line or of text
    }
    if (i < text.size() && text[i] == '\n') {
      ++i;
      ++line;
    }
    records.push_back(std::move(record));
  }
  return true;
}

// Appends the code and then its parents, cutting at the last underscore each time: zh_Hans_CN,
// zh_Hans, zh. Codes already in the list are skipped, so a second chain can follow the first
// without repeats.
void locale_chain(std::string_view code, std::vector<std::string>& out) {
  std::string c(code);
  while (!c.empty()) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    size_t cut = c.rfind('_');
    if (cut == std::string::npos) break;
    c.resize(cut);
  }
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  // A std::string can't be built from a null pointer, so an unset variable reads as empty.
  return v ? std::string(v) : std::string();
}

}  // namespace

std::string normalize_locale(std::string_view code) {
  code = trim(code);
  // With neither mark present, find_first_of() gives npos and substr() keeps the whole code.
  code = code.substr(0, code.find_first_of(".@"));
  if (code == "C" || code == "POSIX") return "en";
  std::string out;
  size_t part = 0;
  size_t start = 0;
  // After a trailing separator start equals the size; substr() still accepts that and gives an
  // empty piece, which is skipped.
  while (start <= code.size()) {
    size_t end = std::min(code.find_first_of("_-", start), code.size());
    std::string_view piece = code.substr(start, end - start);
    // Only non-empty pieces count as parts, so "__PT_br" still begins with the language and gives
    // pt_BR.
    if (!piece.empty()) {
      if (!out.empty()) out += '_';
      for (size_t k = 0; k < piece.size(); ++k) {
        char c = piece[k];
        if (part == 0) {
          out += lower(c);
        } else if (piece.size() == 4 && is_alpha(piece)) {
          out += k == 0 ? upper(c) : lower(c);  // script: "Hans"
        } else {
          out += upper(c);  // region: "BR", "419"
        }
      }
      ++part;
    }
    start = end + 1;
  }
  return out;
}

std::string system_locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = env(name);
    // An empty variable counts as unset. A value that normalizes to nothing, such as ".UTF-8",
    // ends the search with "en".
    if (!value.empty()) {
      std::string code = normalize_locale(value);
      return code.empty() ? "en" : code;
    }
  }
  return "en";
}

std::string placeholder_text(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  // Unsigned comes first because is_number_integer() is true for unsigned values too, and those
  // above the signed maximum would print wrongly there.
  if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    if (d == 0) return "0";  // also -0
    // printf's %g, not std::to_chars: the web's C++ library has no floating-point one.
    char buffer[64];
    // Fourteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3. Sign, point, digits and
    // exponent take far less than 64 bytes, so nothing is cut off.
    const int length = std::snprintf(buffer, sizeof buffer, "%.14g", d);
    return std::string(buffer, size_t(length));
  }
  return to_json_text(value, false);
}

// Works in one pass from left to right. Inserted values aren't scanned again, so a value that
// contains "{x}" appears as written.
std::string format_placeholders(std::string_view text, const Json& values) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('{', i);
    if (open == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    // Stops at the next brace of either kind, so with b = 1 the text "{a{b}" gives "{a1".
    size_t close = text.find_first_of("{}", open + 1);
    if (close == std::string_view::npos || text[close] == '{') {
      out += '{';  // unclosed, or "{a{b}": this brace is plain text
      i = open + 1;
      continue;
    }
    std::string_view name = text.substr(open + 1, close - open - 1);
    const Json* found = nullptr;
    if (values.is_object()) {
      auto it = values.find(name);
      if (it != values.end()) found = &*it;
    } else if (values.is_array() && !name.empty()) {
      size_t index = 0;
      auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
      // The whole name must be a number within the array, so {1x}, {-1} and an index past the end
      // stay as plain text.
      if (ec == std::errc() && p == name.data() + name.size() && index < values.size())
        found = &values[index];
    }
    if (found) {
      out += placeholder_text(*found);
    } else {
      out.append(text.substr(open, close - open + 1));
    }
    i = close + 1;
  }
  // Copies the tail after the last placeholder, or the whole text if it has none.
  if (i < text.size()) out.append(text.substr(i));
  return out;
}

// --- TranslationServer -------------------------------------------------------

void TranslationServer::add_message(std::string_view locale, std::string_view key, std::string_view text) {
  std::string code = normalize_locale(locale);
  auto it = tables_.find(code);
  // Only a new table changes the lookup path. Texts added to an existing one leave the cached
  // pointers valid, since unordered_map doesn't move its elements when it grows.
  if (it == tables_.end()) {
    it = tables_.emplace(code, Table{}).first;
    path_dirty_ = true;
  }
  it->second.insert_or_assign(std::string(key), std::string(text));
}

void TranslationServer::clear() {
  // The pointers in path_ dangle from here on, and the flag makes the next lookup rebuild them.
  // The chosen locales stay.
  tables_.clear();
  path_dirty_ = true;
}

bool TranslationServer::load_csv_text(std::string_view text, std::string_view source) {
  std::vector<CsvRecord> records;
  // After an unclosed quote the complete records are still loaded below, but the result is false.
  bool ok = parse_csv(text, source, records);
  if (records.empty()) {
    log_error("Empty translation file: " + std::string(source));
    return false;
  }
  // Header: keys column, then locale codes; "_..." and empty headers are ignored.
  const std::vector<std::string>& header = records[0].cells;
  // Indexed like the cells of a row. An empty string marks a column without a locale, as column 0
  // with the keys stays.
  std::vector<std::string> columns(header.size());
  for (size_t c = 1; c < header.size(); ++c) {
    std::string_view name = trim(header[c]);
    if (name.empty() || name.front() == '_') continue;
    columns[c] = normalize_locale(name);
    // A header made only of separators, such as "-", normalizes to nothing and is ignored too.
    if (columns[c].empty()) continue;
    // The table is made even if its column turns out empty, so the locale counts as loaded and the
    // find() for each cell below can't miss.
    if (!tables_.contains(columns[c])) {
      tables_.emplace(columns[c], Table{});
      path_dirty_ = true;
    }
  }
  if (std::all_of(columns.begin(), columns.end(), [](const std::string& c) { return c.empty(); })) {
    log_error("Translation file without a locale column: " + std::string(source));
    return false;
  }
  // Covers this text only; a key loaded earlier from elsewhere is replaced without a message.
  std::unordered_map<std::string, int, Hash, std::equal_to<>> seen;
  for (size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& record = records[r];
    std::string key(trim(record.cells[0]));
    if (key.empty()) continue;  // blank line or a row with no key
    // A repeat is logged but still applied: the later row's non-empty cells win, and the result
    // doesn't turn false.
    if (auto [it, fresh] = seen.emplace(key, record.line); !fresh) {
      log_error("Duplicate translation key: " + std::string(source) + ":" + std::to_string(record.line) +
                ": " + key);
    }
    for (size_t c = 1; c < record.cells.size(); ++c) {
      const std::string& cell = record.cells[c];
      if (c >= columns.size()) {
        // Empty cells beyond the header, as trailing commas leave them, pass silently; only text
        // there is reported.
        if (!trim(cell).empty()) {
          log_error("Translation cell without a locale column: " + std::string(source) + ":" +
                    std::to_string(record.line) + ": " + key);
        }
        continue;
      }
      // An empty cell stores nothing, so a text loaded earlier stays, and otherwise tr() goes on
      // to the next table.
      if (columns[c].empty() || cell.empty()) continue;
      tables_.find(columns[c])->second.insert_or_assign(key, unescape_cell(cell));
    }
  }
  return ok;
}

bool TranslationServer::load_json_value(const Json& value, std::string_view source) {
  // Each contains() must come before its operator[], which on a const Json requires that the key
  // exists.
  if (!value.is_object() || !value.contains("locale") || !value["locale"].is_string() ||
      !value.contains("messages") || !value["messages"].is_object()) {
    log_error("Malformed translation file: " + std::string(source) +
              ": expected {\"locale\": \"..\", \"messages\": {...}}");
    return false;
  }
  std::string code = normalize_locale(value["locale"].get<std::string>());
  if (code.empty()) {
    log_error("Malformed translation file: " + std::string(source) + ": empty locale");
    return false;
  }
  auto table = tables_.find(code);
  if (table == tables_.end()) {
    table = tables_.emplace(code, Table{}).first;
    path_dirty_ = true;
  }
  bool ok = true;
  const Json& messages = value["messages"];
  for (auto it = messages.begin(); it != messages.end(); ++it) {
    // One bad entry is skipped and makes the result false; the others still load.
    if (!it.value().is_string()) {
      log_error("Translation is not a text: " + std::string(source) + ": " + it.key());
      ok = false;
      continue;
    }
    // The JSON parser has already resolved escapes, so unescape_cell() isn't applied here.
    table->second.insert_or_assign(it.key(), it.value().get<std::string>());
  }
  return ok;
}

bool TranslationServer::load_file(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  // Lets extensions such as ".CSV" match too.
  std::transform(ext.begin(), ext.end(), ext.begin(), lower);
  if (ext == ".json") {
    std::optional<Json> value = read_json_file(path);
    return value && load_json_value(*value, path.string());
  }
  if (ext != ".csv") {
    log_error("Unknown translation file type: " + path.string());
    return false;
  }
  std::optional<std::string> text = read_file(path);
  if (!text) {
    log_error("Cannot read translation file: " + path.string());
    return false;
  }
  return load_csv_text(*text, path.string());
}

bool TranslationServer::load_folder(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overload gives false for a missing folder instead of throwing.
  if (!std::filesystem::is_directory(dir, ec)) {
    log_error("Cannot list folder: " + dir.string() + " (not a folder)");
    return false;
  }
  bool ok = true;
  for (const std::filesystem::path& entry : list_folder(dir)) {
    std::string ext = entry.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), lower);
    // load_file() stands to the left of ok, so one failure doesn't keep the remaining files from
    // loading.
    if ((ext == ".csv" || ext == ".json") && std::filesystem::is_regular_file(entry, ec))
      ok = load_file(entry) && ok;
  }
  return ok;
}

void TranslationServer::set_locale(std::string_view code) {
  locale_ = normalize_locale(code);
  path_dirty_ = true;
}

void TranslationServer::set_fallback_locale(std::string_view code) {
  fallback_ = normalize_locale(code);
  path_dirty_ = true;
}

const std::vector<const TranslationServer::Table*>& TranslationServer::lookup_path() const {
  // Const lookups refresh the cache, hence the mutable members. Codes without a table are left
  // out: pt_BR with fallback en, and only pt and en loaded, gives pt, en.
  if (path_dirty_) {
    std::vector<std::string> codes;
    locale_chain(locale_, codes);
    locale_chain(fallback_, codes);
    path_.clear();
    for (const std::string& code : codes) {
      auto it = tables_.find(code);
      if (it != tables_.end()) path_.push_back(&it->second);
    }
    path_dirty_ = false;
  }
  return path_;
}

// The result points into a table, so clear() invalidates it and a later load can change the text
// behind it.
const std::string* TranslationServer::find(std::string_view key) const {
  for (const Table* table : lookup_path()) {
    auto it = table->find(key);
    // An empty text from JSON or add_message() counts as found and ends the search.
    if (it != table->end()) return &it->second;
  }
  return nullptr;
}

std::string TranslationServer::tr(std::string_view key) const {
  const std::string* text = find(key);
  return text ? *text : std::string(key);
}

std::string TranslationServer::tr_format(std::string_view key, const Json& values) const {
  return format_placeholders(tr(key), values);
}

bool TranslationServer::has_translation(std::string_view key) const {
  return find(key) != nullptr;
}

std::string TranslationServer::text_in(std::string_view locale, std::string_view key) const {
  std::vector<std::string> codes;
  // Builds its own chain because the cached path belongs to the current locale and includes the
  // fallback.
  locale_chain(normalize_locale(locale), codes);
  for (const std::string& code : codes) {
    auto table = tables_.find(code);
    if (table == tables_.end()) continue;
    auto text = table->second.find(key);
    if (text != table->second.end()) return text->second;
  }
  return "";
}

std::vector<std::string> TranslationServer::loaded_locales() const {
  std::vector<std::string> out;
  for (const auto& [code, table] : tables_) out.push_back(code);
  // The map's order is unspecified; sorting gives callers a stable list.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> TranslationServer::keys(std::string_view locale) const {
  std::vector<std::string> out;
  auto it = tables_.find(normalize_locale(locale));
  if (it == tables_.end()) return out;
  for (const auto& [key, text] : it->second) out.push_back(key);
  std::sort(out.begin(), out.end());
  return out;
}

std::string TranslationServer::best_loaded_locale(std::string_view code) const {
  std::vector<std::string> codes;
  locale_chain(normalize_locale(code), codes);
  for (const std::string& c : codes) {
    // Codes run from the most specific to the least, so the first hit is the closest.
    if (tables_.contains(c)) return c;
  }
  return "";
}

std::string TranslationServer::system_locale() {
  // Without engine:: the name would find this member and call itself for ever.
  return engine::system_locale();
}

TranslationServer& translations() {
  // Built on the first call, so code that runs during static initialisation can use it too.
  static TranslationServer server;
  return server;
}

std::string tr(std::string_view key) {
  return translations().tr(key);
}

}  // namespace engine
