/*
 * Reads the tables into a server of its own on the first call and returns the kept locale list
 * afterwards.
 */
#include "tests/game/core/shipped_languages.h"

#include "engine/i18n/translation.h"

namespace game::test {

const std::vector<std::string>& shipped_languages() {
  static const std::vector<std::string> languages = [] {
    engine::TranslationServer texts;
    texts.load_folder(std::string(GAME_SOURCE_DIR) + "/assets/i18n");
    return texts.loaded_locales();
  }();
  return languages;
}

}  // namespace game::test
