#include "engine/core/address_filter.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Neighbouring addresses, as a crowd's nodes from one allocator are: every one added is
// held, few of the rest pass, and a reset forgets the added ones.
TEST(AddressFilter, HoldsEveryAddedAddressAndPassesFewOthers) {
  AddressFilter filter;
  for (const size_t count : {size_t(1), size_t(65), size_t(5000)}) {
    SCOPED_TRACE(count);
    std::vector<int> cells(count * 2);
    filter.reset(count);
    for (size_t i = 0; i < count; ++i) filter.add(&cells[2 * i]);
    size_t passed = 0;
    for (size_t i = 0; i < count; ++i) {
      ASSERT_TRUE(filter.may_hold(&cells[2 * i]));
      passed += filter.may_hold(&cells[2 * i + 1]);
    }
    const size_t few = count / 32 + 1;
    EXPECT_LE(passed, few);
    filter.reset(count);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) kept += filter.may_hold(&cells[2 * i]);
    EXPECT_EQ(kept, 0u);
  }
}

}  // namespace
}  // namespace engine
