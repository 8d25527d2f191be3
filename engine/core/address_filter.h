#pragma once
// A set of addresses that answers "surely not" or "maybe" from one bit. A sweep over a
// big container for a few of its members settles nearly every other member here,
// without reading the member itself or a hash table.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class AddressFilter {
 public:
  // Empties the filter and sizes it for up to `count` addresses: an address not added
  // then passes about once in 256.
  void reset(size_t count);
  void add(const void* address) { words_[bit(address) >> 6] |= uint64_t(1) << (bit(address) & 63); }
  bool may_hold(const void* address) const { return words_[bit(address) >> 6] >> (bit(address) & 63) & 1; }

 private:
  // Fibonacci hashing: the top bits of the product mix every bit of the address.
  size_t bit(const void* address) const {
    return size_t((uint64_t(reinterpret_cast<uintptr_t>(address)) * 0x9E3779B97F4A7C15ULL) >> shift_);
  }

  std::vector<uint64_t> words_ = std::vector<uint64_t>(1);
  unsigned shift_ = 64 - 6;
};

}  // namespace engine
