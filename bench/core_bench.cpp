// Baselines of the scene tree's cheapest operations.

#include <benchmark/benchmark.h>

#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"

namespace {

// Each handler is tied to a node of its own, and `owners` keeps those nodes alive through the
// timed loop. One emit reaches them all, so the rate is per handler call: Arg(64) counts 64 items
// an iteration.
void BM_SignalEmit(benchmark::State& state) {
  engine::Signal<int> signal;
  std::vector<std::unique_ptr<engine::Node>> owners;
  int64_t sum = 0;
  for (int i = 0; i < state.range(0); ++i) {
    owners.push_back(std::make_unique<engine::Node>());
    signal.connect(owners.back().get(), [&sum](int v) { sum += v; });
  }
  for (auto _ : state) {
    signal.emit(1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SignalEmit)->Arg(1)->Arg(8)->Arg(64);

// Adding, joining the group and queueing the free are all timed, as is the one tree step that
// follows each batch. That step's fixed cost is shared out: over 100 items or over 1000.
void BM_NodeChurn(benchmark::State& state) {
  engine::SceneTree tree;
  engine::Node* container = tree.get_root()->add_child(std::make_unique<engine::Node>("container"));
  const int per_frame = int(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < per_frame; ++i) {
      engine::Node* n = container->add_child(std::make_unique<engine::Node>());
      n->add_to_group("targets");
      n->queue_free();
    }
    tree.step(engine::SceneTree::PHYSICS_DELTA);
  }
  state.SetItemsProcessed(state.iterations() * per_frame);
}
BENCHMARK(BM_NodeChurn)->Arg(100)->Arg(1000);

}  // namespace
