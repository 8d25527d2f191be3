// The text of a settings file: the file's parser, then the settings' checks. Whatever
// the settings take lies in range, and what they write loads back the same.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/io/config_file.h"
#include "engine/io/user_dir.h"
#include "src/core/settings.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

game::Settings* g_settings = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::fuzz::quiet_log();
  // An empty folder of its own: the settings start from their defaults.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wavebound_settings_fuzz";
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir / "settings.cfg");
  engine::set_user_data_dir_override(dir);
  g_settings = new game::Settings("en");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  engine::ConfigFile file;
  file.parse(text, "fuzz");
  const std::string written = file.to_text();
  engine::ConfigFile reread;
  reread.parse(written, "fuzz");
  FUZZ_CHECK(reread.to_text() == written);

  game::Settings& settings = *g_settings;
  settings.take_from(file);
  for (double volume : {settings.get_music_volume(), settings.get_sfx_volume()}) {
    FUZZ_CHECK(std::isfinite(volume));
    FUZZ_CHECK(volume >= game::Settings::VOLUME_MIN && volume <= game::Settings::VOLUME_MAX);
  }
  const engine::ConfigFile saved = settings.to_file();
  engine::ConfigFile loaded;
  loaded.parse(saved.to_text(), "fuzz");
  settings.take_from(loaded);
  FUZZ_CHECK(settings.to_file().to_text() == saved.to_text());
  return 0;
}
