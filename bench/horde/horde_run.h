#pragma once
// `bench --horde N...`: the real game with N enemies of the five basic kinds, all
// unkillable, chasing the mage on the game's map, the five projectile spells at their
// top level and damage numbers on; each frame simulated and drawn headless. Given
// several, each N runs in a child process of its own, so its peak memory is its own. Prints one JSON
// line per N (ms per frame and the worst frame, in the thread's processor time, and
// peak memory), then the largest N under 16.7 ms and under 8 ms a frame.

namespace horde {

// The arguments after "--horde": enemy counts, or none for the default list, and
// optionally "--screenshots PREFIX" to save each N's last frame as PREFIXhorde_N.png.
int run_horde_command(int argc, char** argv);

}  // namespace horde
