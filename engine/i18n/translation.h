#pragma once
// Translated texts.
//
// Tables come from CSV files, one file for any number of languages (easy to keep in
// a spreadsheet, one row a key):
//
//   keys,en,es,_notes
//   MAX_HEALTH,Max health,Salud máxima,shown in the stats panel
//   GREETING,"Hello, {name}!","¡Hola, {name}!",
//
// The first column holds the keys, the first row the locale codes; a column whose
// header starts with '_' is ignored (notes for translators); fields follow RFC 4180
// (quotes around commas, line breaks and "" for a quote); an empty cell means "not
// translated". JSON files with one locale each are read too:
//   {"locale": "en", "messages": {"KEY": "text", ...}}
//
// tr(key) looks in the current locale ("pt_BR"), then its parents ("pt"), then the
// fallback locale ("en" by default) and its parents, and shows the key itself when
// no table has it. Not thread-safe: use it from the main thread.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/json.h"

namespace engine {

class TranslationServer {
 public:
  // Loads every *.csv and *.json file in the folder (not below it), by name order.
  // False when the folder cannot be listed or any file fails (each failure logged).
  bool load_folder(const std::filesystem::path& dir);
  // Loads one .csv or .json file. Keys already loaded for a locale are replaced.
  bool load_file(const std::filesystem::path& path);
  // The same on text.
  bool load_csv_text(std::string_view text, std::string_view source = "translations");
  bool load_json_value(const Json& value, std::string_view source = "translations");
  // Adds one message.
  void add_message(std::string_view locale, std::string_view key, std::string_view text);
  void clear();

  // Sets the locale (normalized: "pt-br.UTF-8" -> "pt_BR"). Any code is accepted;
  // tr() falls back as described above.
  void set_locale(std::string_view code);
  const std::string& get_locale() const { return locale_; }
  // "" turns the fallback off.
  void set_fallback_locale(std::string_view code);
  const std::string& get_fallback_locale() const { return fallback_; }

  // The text for `key` in the current locale, or the key itself.
  std::string tr(std::string_view key) const;
  // format_placeholders(tr(key), values).
  std::string tr_format(std::string_view key, const Json& values) const;
  // True when some table on the lookup path has the key.
  bool has_translation(std::string_view key) const;
  // The text for `key` in `locale` or its parents ("pt_BR", then "pt"), whatever the
  // current locale, without the fallback; "" when none of them has it.
  std::string text_in(std::string_view locale, std::string_view key) const;

  // The locale codes that have a table, sorted.
  std::vector<std::string> loaded_locales() const;
  // The keys of one locale's own table (no parents, no fallback), sorted.
  std::vector<std::string> keys(std::string_view locale) const;
  // The loaded locale that tr() would use first for `code` ("pt_BR" -> "pt" when only
  // "pt" is loaded), or "" when none fits.
  std::string best_loaded_locale(std::string_view code) const;

  // The user's locale from the environment (see engine::system_locale()).
  static std::string system_locale();

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

  const std::string* find(std::string_view key) const;
  const std::vector<const Table*>& lookup_path() const;

  // Tables tr() searches, in order; rebuilt when the locales or tables change.
  mutable std::vector<const Table*> path_;
  mutable bool path_dirty_ = true;

  std::unordered_map<std::string, Table, Hash, std::equal_to<>> tables_;
  std::string locale_ = "en";
  std::string fallback_ = "en";
};

// The game-wide instance.
TranslationServer& translations();

// Shorthand for translations().tr(key).
std::string tr(std::string_view key);

// "pt-br.UTF-8@euro" -> "pt_BR", "zh-hans-cn" -> "zh_Hans_CN", "C"/"POSIX" -> "en".
std::string normalize_locale(std::string_view code);

// The user's locale: the first set of LC_ALL, LC_MESSAGES and LANG, normalized;
// "en" when none is set or it is "C"/"POSIX".
std::string system_locale();

// Fills "{name}" from values["name"] (values an object) or "{0}" from values[0]
// (values an array). Texts go in as they are, integers in decimal, reals with up to
// 14 significant digits and no trailing zeros (5.0 -> "5", 0.5 -> "0.5"), booleans
// as true/false, other JSON as JSON text. Unknown or unclosed placeholders stay.
std::string format_placeholders(std::string_view text, const Json& values);

// How format_placeholders prints one value.
std::string placeholder_text(const Json& value);

}  // namespace engine
