// Benchmarks: Google Benchmark cases, plus heavy scenarios chosen by their own options
// (`--stress N...`, `--horde N...`, handled before Google Benchmark sees the arguments).

#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/horde/horde_run.h"
#include "bench/stress/stress_run.h"
#include "engine/io/data_root.h"

int main(int argc, char** argv) {
  engine::set_data_root({GAME_SOURCE_DIR, engine::DataRootKind::SOURCE_TREE});
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--stress")
      return stress::run_stress_command(argc - i - 1, argv + i + 1);
    if (std::string_view(argv[i]) == "--horde") return horde::run_horde_command(argc - i - 1, argv + i + 1);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
