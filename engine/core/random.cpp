/*
 * Steps a 64-bit state by multiply and add, scrambling the state from before each step into 32
 * bits; real and integer draws take two steps per try.
 */
#include "engine/core/random.h"

#include <chrono>

namespace engine {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void Random::set_seed(uint64_t seed) {
  seed_ = seed;
  // Clearing the old state makes the sequence depend on the seed alone.
  state_ = 0;
  next_u32();
  state_ += seed;
  next_u32();
}

void Random::randomize() {
  set_seed(uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

uint32_t Random::next_u32() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = uint32_t(old >> 59u);
  // The mask turns a rotation of 0 into a left shift of 0; a shift by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

double Random::randf() {
  // 53 random bits give every double of [0, 1) on the grid 2^-53.
  const uint64_t bits = (uint64_t(next_u32()) << 21) ^ (uint64_t(next_u32()) >> 11);
  return double(bits & ((1ULL << 53) - 1)) * (1.0 / 9007199254740992.0);
}

int64_t Random::randi_range(int64_t from, int64_t to) {
  if (from > to) std::swap(from, to);
  const uint64_t span = uint64_t(to - from) + 1;
  if (span == 0) return int64_t((uint64_t(next_u32()) << 32) | next_u32());
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  // For a span of 10 the limit ends in 610, so the top six values are drawn again.
  do {
    r = (uint64_t(next_u32()) << 32) | next_u32();
  } while (r >= limit);
  return from + int64_t(r % span);
}

Random& rng() {
  static Random r;
  return r;
}

}  // namespace engine
