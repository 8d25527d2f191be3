#pragma once
// The stress scenario's work written by hand on plain arrays and a grid, without nodes,
// as the yardstick for the engine's version.

#include <cstdint>

#include "bench/stress/stress_stats.h"

namespace stress {

struct FlatResult {
  double ms_per_frame = 0.0;
  StressStats stats;  // over the timed frames
  int live_enemies = 0;
  int live_projectiles = 0;
};

FlatResult run_flat(int enemies, int warm_up_frames, int timed_frames, uint64_t seed);

}  // namespace stress
