// The text of a decrypted save file: the reader and its validator, then what the menu
// and a continued run read from whatever was accepted. What is accepted writes back
// and loads back equal.

#include <cstdint>
#include <string_view>

#include "engine/io/json.h"
#include "src/core/persistent.h"
#include "src/screens/menu/slot_line.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::fuzz::quiet_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::string problem;
  std::optional<engine::Value> data = game::Persistent::accepted_data(text, problem);
  if (!data) {
    FUZZ_CHECK(!problem.empty());
    return 0;
  }
  std::optional<engine::Value> again = game::Persistent::accepted_data(engine::to_json_text(*data), problem);
  FUZZ_CHECK(again && *again == *data);

  game::Persistent store;
  store.data = std::move(*data);
  for (int index = 0; index < 4; ++index) {
    const engine::Value slot = store.get_slot_data(index);
    if (!slot.is_null()) game::SlotLine::texts(slot);
    store.set_current_slot(index);
    for (const char* path :
         {"game.wave_index", "game.log_data", "player.level", "player.spells", "player.stats"})
      store.get_data(path);
  }
  return 0;
}
