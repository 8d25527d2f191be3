#include "engine/core/address_filter.h"

namespace engine {

void AddressFilter::reset(size_t count) {
  // 256 bits per address keeps the bits set to about one in 256.
  unsigned bits = 6;  // one word at least
  while ((size_t(1) << bits) < count * 256) ++bits;
  shift_ = 64 - bits;
  words_.assign(size_t(1) << (bits - 6), 0);
}

}  // namespace engine
