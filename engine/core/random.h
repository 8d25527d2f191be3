#pragma once
// Seedable random numbers with the same sequence on every platform (a PCG32
// generator and our own ranges, not the standard distributions, which differ).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { set_seed(seed); }

  void set_seed(uint64_t seed);
  // Seeds from the clock.
  void randomize();
  uint64_t get_seed() const { return seed_; }

  uint32_t next_u32();
  // Real in [0, 1).
  double randf();
  // Real in [from, to).
  double randf_range(double from, double to) { return from + (to - from) * randf(); }
  // Integer in [from, to], both ends included; the ends may come in either order.
  int64_t randi_range(int64_t from, int64_t to);

  template <class T>
  void shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      const size_t j = size_t(randi_range(0, int64_t(i) - 1));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  uint64_t state_ = 0;
  uint64_t seed_ = 0;
};

// The game-wide generator; `--seed` seeds it to make a run repeatable.
Random& rng();

}  // namespace engine
