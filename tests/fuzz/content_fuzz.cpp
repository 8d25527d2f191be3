// The text of a content file: the JSON reader and the record checks, then the data
// record made from an accepted record, levelled through its upgrades. An accepted
// record is accepted again, equal, from the text it writes.

#include <cstdint>
#include <string_view>

#include "engine/io/json.h"
#include "src/core/database.h"
#include "src/core/record_classes.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::fuzz::quiet_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::optional<engine::Value> parsed =
      engine::parse_json(std::string_view(reinterpret_cast<const char*>(bytes), size));
  if (!parsed) return 0;
  // Every scene is taken to exist: the checks past it are the ones under test.
  game::Database database([](std::string_view) { return true; });
  if (!database.add_record(*parsed, "fuzz.json")) return 0;
  const std::string id = (*parsed)["id"].get<std::string>();
  const engine::Value& record = *database.get(id);

  game::Database again([](std::string_view) { return true; });
  const std::optional<engine::Value> reread = engine::parse_json(engine::to_json_text(record));
  FUZZ_CHECK(reread && again.add_record(*reread, "fuzz.json") && *again.get(id) == record);

  const auto cls = record.find("class");
  if (cls == record.end()) return 0;
  if (std::shared_ptr<game::DataRecord> data = game::create_record(cls->get<std::string>(), record)) {
    for (int step = 0; step < 16 && data->has_upgrade(); ++step) data->upgrade();
  }
  return 0;
}
