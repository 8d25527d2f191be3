/*
 * Checks how a Signal delivers to its listeners: in connection order, with the arguments, and
 * predictably even when a listener connects, disconnects, frees an owner, emits again or destroys
 * the signal during an emission. The listeners leave marks in counters and vectors that the tests
 * compare. A connection made with a Node ends when that node is freed.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {
namespace {

TEST(Signal, DeliversInConnectionOrderWithArguments) {
  Signal<int, std::string> signal;
  std::vector<std::string> seen;
  signal.connect([&](int n, std::string s) { seen.push_back("a" + std::to_string(n) + s); });
  signal.connect([&](int n, std::string s) { seen.push_back("b" + std::to_string(n) + s); });
  signal.emit(7, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Signal, ConnectionEndsWhenOwnerIsFreed) {
  Signal<> signal;
  int calls = 0;
  auto owner = std::make_unique<Node>("owner");
  signal.connect(owner.get(), [&] { ++calls; });
  signal.emit();
  owner.reset();
  signal.emit();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(signal.connection_count(), 0u);
}

TEST(Signal, ListenerFreeingItselfDuringEmission) {
  Signal<> signal;
  std::vector<int> order;
  auto first = std::make_unique<Node>("first");
  auto second = std::make_unique<Node>("second");
  signal.connect(first.get(), [&] {
    order.push_back(1);
    first.reset();   // frees its own listener
    second.reset();  // and the next one, which must not run
  });
  signal.connect(second.get(), [&] { order.push_back(2); });
  signal.connect([&] { order.push_back(3); });
  // The first emission gives 1 and 3, the second just 3, since both owners are gone by then.
  signal.emit();
  signal.emit();
  EXPECT_EQ(order, (std::vector<int>{1, 3, 3}));
}

TEST(Signal, ConnectAndDisconnectDuringEmission) {
  Signal<> signal;
  std::vector<int> order;
  // Declared before the first listener, which captures it by reference, and filled in before the
  // emission starts.
  Connection second;
  signal.connect([&] {
    order.push_back(1);
    second.disconnect();
    // Each run connects one more, so the second emission calls the 9 from the first and adds
    // another that it does not call.
    signal.connect([&] { order.push_back(9); });  // hears the next emission only
  });
  second = signal.connect([&] { order.push_back(2); });
  signal.emit();
  EXPECT_EQ(order, (std::vector<int>{1}));
  order.clear();
  signal.emit();
  EXPECT_EQ(order, (std::vector<int>{1, 9}));
}

TEST(Signal, ManyConnectionsMadeDuringEmissionKeepOrderAndANestedEmissionHearsThem) {
  // Enough joiners to make the storage grow while listeners are running.
  Signal<int> signal;
  std::vector<int> heard;
  bool nested = false;
  signal.connect([&](int depth) {
    heard.push_back(depth * 100);
    if (depth == 0) {
      for (int i = 1; i <= 20; ++i) signal.connect([&heard, i](int d) { heard.push_back(d * 100 + i); });
    }
  });
  signal.connect([&](int depth) {
    heard.push_back(depth * 100 + 50);
    if (!nested) {
      nested = true;
      signal.emit(1);
    }
  });
  // The outer emission keeps to the two listeners it began with: 0 and 50. The nested one starts
  // after twenty have joined and gives 100, 150, then 101 to 120; at depth 1 it adds no more.
  signal.emit(0);
  std::vector<int> expected{0, 50, 100, 150};
  for (int i = 1; i <= 20; ++i) expected.push_back(100 + i);
  EXPECT_EQ(heard, expected);

  heard.clear();
  signal.emit(2);
  expected = {200, 250};
  for (int i = 1; i <= 20; ++i) expected.push_back(200 + i);
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(signal.connection_count(), 22u);
}

TEST(Signal, ScopedConnectionAndSignalDestroyedInEmission) {
  int calls = 0;
  auto signal = std::make_unique<Signal<>>();
  {
    ScopedConnection scoped = signal->connect([&] { ++calls; });
    signal->emit();
  }
  signal->emit();
  EXPECT_EQ(calls, 1);

  // The listener destroys the signal that is calling it, so the emission has to end without
  // touching the signal again.
  Connection c = signal->connect([&] { signal.reset(); });
  signal->emit();  // the holder is destroyed mid-emission
  EXPECT_FALSE(c.connected());
  c.disconnect();  // harmless after the signal is gone
}

}  // namespace
}  // namespace engine
