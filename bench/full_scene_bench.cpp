// The heaviest run the rules allow, through the real game scene: 200 living enemies of
// the five basic kinds, two line formations, a circle group of 40, a centipede grown to
// 300 segments, the five projectile spells at their top level and drops on the floor.
// `full_scene/simulate` times one frame of the game (per-frame updates and one physics
// tick), `full_scene/draw` the drawing of that scene in the headless renderer. Goals:
// under 1 ms and under 4 ms on one core. `full_scene/scaled/N` has N enemies without the
// cap, spread over a map grown with N (the same crowd per area), for the cost per enemy,
// which should stay flat from 200 to 5,000.
//
// Everything that fights is made unkillable, so the crowd stays as it is while timed.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/scene/bench_game.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/headless_renderer.h"

namespace {

using bench_scene::BenchGame;

void BM_FullSceneSimulate(benchmark::State& state) {
  BenchGame scene({.enemies = 200, .spells = true, .extras = true});
  for (auto _ : state) scene.step();
  state.counters["bodies"] = scene.enemies();
}
BENCHMARK(BM_FullSceneSimulate)->Name("full_scene/simulate")->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_FullSceneDraw(benchmark::State& state) {
  BenchGame scene({.enemies = 200, .spells = true, .extras = true});
  std::unique_ptr<engine::HeadlessRenderer> renderer = engine::HeadlessRenderer::create();
  engine::CanvasRenderer drawer;
  for (auto _ : state) {
    renderer->begin_frame();
    drawer.draw(scene.tree(), *renderer);
  }
}
BENCHMARK(BM_FullSceneDraw)->Name("full_scene/draw")->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_FullSceneScaled(benchmark::State& state) {
  const int enemies = int(state.range(0));
  BenchGame scene({.enemies = enemies, .spread = true});
  for (auto _ : state) scene.step();
  state.counters["enemies"] = scene.enemies();
  state.counters["per_enemy"] = benchmark::Counter(
      double(enemies), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullSceneScaled)
    ->Name("full_scene/scaled")
    ->Arg(200)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

}  // namespace
