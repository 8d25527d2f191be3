#pragma once
// `bench --stress N...`: runs the stress scene and its flat twin for each N and prints
// one JSON line per N.

#include <cstdint>

#include "bench/stress/flat_stress.h"

namespace stress {

inline constexpr int WARM_UP_FRAMES = 120;
inline constexpr int TIMED_FRAMES = 600;

// Timings and counts of the engine's scene, like the flat loop's.
FlatResult run_engine(int enemies, int warm_up_frames, int timed_frames, uint64_t seed);

// The arguments after "--stress": enemy counts, or none for the default list.
int run_stress_command(int argc, char** argv);

}  // namespace stress
