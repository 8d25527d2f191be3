// The text of a translation file, read as the CSV tables the game ships and as the
// JSON form, then looked up in every locale it brought.

#include <cstdint>
#include <string_view>

#include "engine/i18n/translation.h"
#include "engine/io/json.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::fuzz::quiet_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  engine::TranslationServer server;
  server.load_csv_text(text, "fuzz.csv");
  if (const std::optional<engine::Json> json = engine::parse_json(text))
    server.load_json_value(*json, "fuzz.json");
  for (const std::string& locale : server.loaded_locales()) {
    FUZZ_CHECK(!locale.empty());
    server.set_locale(locale);
    for (std::string_view key : {"PLAY", "keys", "", "SAVE_FAILED"}) server.tr(key);
  }
  return 0;
}
