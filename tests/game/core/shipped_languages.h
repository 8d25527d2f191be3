#pragma once
// The languages the game ships texts for, for tests that go through each of them.

#include <string>
#include <vector>

namespace game::test {

// The locale codes of the tables under assets/i18n, sorted ("de", "en", ...).
const std::vector<std::string>& shipped_languages();

}  // namespace game::test
