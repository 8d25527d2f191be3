// The text of a run history file: the reader with its checks, then what the records
// screen reads from an accepted history. What is accepted writes back and reads back
// equal, and a run added to it keeps it within its bounds.

#include <cstdint>
#include <string>

#include "engine/io/json.h"
#include "src/core/run_history.h"
#include "src/screens/menu/run_line.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::fuzz::quiet_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  std::optional<game::RunHistory> history = game::RunHistory::parse(text);
  if (!history) return 0;
  const engine::Value written = history->to_value();
  std::optional<game::RunHistory> again = game::RunHistory::parse(engine::to_json_text(written));
  FUZZ_CHECK(again && again->to_value() == written);

  for (const engine::Value& run : history->runs()) {
    FUZZ_CHECK(game::RunHistory::checked_entry(run) == run);
    game::RunLine::texts(run);
    FUZZ_CHECK(game::RunLine::top_spells(run).size() <= game::RunLine::TOP_SPELLS);
  }
  if (!history->runs().empty()) {
    engine::Value entry = history->runs().back();
    FUZZ_CHECK(history->add(entry));
    FUZZ_CHECK(history->runs().size() <= game::RunHistory::MAX_RUNS);
    FUZZ_CHECK(engine::to_json_text(history->to_value()).size() <= game::RunHistory::MAX_FILE_BYTES);
  }
  return 0;
}
