// The cost of sealing a save: the first one of a session derives the key (Argon2id),
// the ones after it reuse it.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/encrypted_file.h"

namespace {

const std::string kSave(8 * 1024, 'x');

void BM_SaveFile_Repeated(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::encrypt_bytes(kSave, "save pass"));
}
BENCHMARK(BM_SaveFile_Repeated)->Unit(benchmark::kMillisecond);

// Two pass phrases in turn, so that each seal derives its key.
void BM_SaveFile_FirstOfSession(benchmark::State& state) {
  bool other = false;
  for (auto _ : state) {
    other = !other;
    benchmark::DoNotOptimize(engine::encrypt_bytes(kSave, other ? "pass a" : "pass b"));
  }
}
BENCHMARK(BM_SaveFile_FirstOfSession)->Unit(benchmark::kMillisecond);

}  // namespace
