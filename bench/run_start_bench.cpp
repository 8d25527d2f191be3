// A run's first frames, as after a death or a new game from the menu: the game scene is
// made again (the map, the mage, the interface) on a live tree. `run_start/reload` times
// the frame that swaps the scene in; `worst_next_ms` is the worst of the two seconds
// after it, in which the run starts (the start effect, the mage's appearance, the first
// wave). Goal: every one of them under 8 ms.

#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/scene/bench_game.h"
#include "src/core/global.h"
#include "src/core/services.h"

namespace {

constexpr int NEXT_FRAMES = 120;

double thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

void BM_RunReload(benchmark::State& state) {
  bench_scene::BenchGame scene({.enemies = 0});
  double worst_next = 0.0;
  for (auto _ : state) {
    game::global().change_scene(game::Global::main_scene);
    scene.step();
    state.PauseTiming();
    for (int i = 0; i < NEXT_FRAMES; ++i) {
      const double start = thread_ms();
      scene.step();
      worst_next = std::max(worst_next, thread_ms() - start);
    }
    state.ResumeTiming();
  }
  state.counters["worst_next_ms"] = worst_next;
}
BENCHMARK(BM_RunReload)->Name("run_start/reload")->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
