/*
 * Measures the engine's scene against the flat loop under the same enemy count, seed and frame
 * counts. run_stress_command reads the counts, runs both versions for each and prints the results,
 * with run_engine doing the engine's half. BM_stress puts the same scene under the benchmark
 * library.
 */
#include "bench/stress/stress_run.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "bench/enemy_count.h"
#include "bench/stress/stress_scene.h"
#include "engine/core/scene_tree.h"

namespace stress {
namespace {

constexpr double FRAME = engine::SceneTree::PHYSICS_DELTA;

}  // namespace

FlatResult run_engine(int enemies, int warm_up_frames, int timed_frames, uint64_t seed) {
  engine::SceneTree tree;
  auto* scene =
      static_cast<StressScene*>(tree.set_current_scene(std::make_unique<StressScene>(enemies, seed)));
  for (int i = 0; i < warm_up_frames; ++i) tree.step(FRAME);
  // A copy, since the scene's counters go on rising: 150 hits here and 900 at the end give 750 for
  // the timed frames.
  const StressStats before = scene->stats();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < timed_frames; ++i) tree.step(FRAME);
  const auto end = std::chrono::steady_clock::now();
  FlatResult result;
  result.ms_per_frame = std::chrono::duration<double, std::milli>(end - start).count() / timed_frames;
  result.stats = {scene->stats().hits - before.hits, scene->stats().kills - before.kills};
  result.live_enemies = scene->live_enemies();
  result.live_projectiles = scene->live_projectiles();
  return result;
}

int run_stress_command(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 0; i < argc; ++i) {
    const std::optional<int> n = parse_enemy_count(argv[i]);
    // All arguments are parsed before the first run, so a bad one ends the command without any
    // output from the good ones.
    if (!n) return 2;
    counts.push_back(*n);
  }
  if (counts.empty()) counts = {200, 1000, 5000, 10000, 20000};
  for (int n : counts) {
    // The seed depends on N alone, so 200 enemies get 1200 whatever other counts are listed.
    const uint64_t seed = 1000 + uint64_t(n);
    const FlatResult engine = run_engine(n, WARM_UP_FRAMES, TIMED_FRAMES, seed);
    const FlatResult flat = run_flat(n, WARM_UP_FRAMES, TIMED_FRAMES, seed);
    // engine_over_flat is a ratio of times: 3.0 ms against 0.5 ms prints 6.0.
    std::printf(
        "{\"n\": %d, \"p\": %d, \"ms_per_frame\": %.3f, \"hits\": %lld, \"hits_per_frame\": %.2f, "
        "\"kills\": %lld, \"live_enemies\": %d, \"live_projectiles\": %d, \"flat_ms_per_frame\": %.3f, "
        "\"flat_hits_per_frame\": %.2f, \"engine_over_flat\": %.1f}\n",
        n, projectiles_for(n), engine.ms_per_frame, static_cast<long long>(engine.stats.hits),
        double(engine.stats.hits) / TIMED_FRAMES, static_cast<long long>(engine.stats.kills),
        engine.live_enemies, engine.live_projectiles, flat.ms_per_frame,
        double(flat.stats.hits) / TIMED_FRAMES, engine.ms_per_frame / flat.ms_per_frame);
    // Shows each line as soon as it is done, even into a pipe, while larger counts still run.
    std::fflush(stdout);
  }
  return 0;
}

namespace {

// One frame of the engine's stress scene at 1000 enemies, after the warm-up.
void BM_stress(benchmark::State& state) {
  engine::SceneTree tree;
  tree.set_current_scene(std::make_unique<StressScene>(int(state.range(0)), 1000 + uint64_t(state.range(0))));
  // The warm-up runs before the timed loop, so building the scene and filling it with projectiles
  // stay out of the result.
  for (int i = 0; i < WARM_UP_FRAMES; ++i) tree.step(FRAME);
  for (auto _ : state) tree.step(FRAME);
}
BENCHMARK(BM_stress)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stress
