#include "engine/physics/uniform_grid.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/random.h"

namespace engine {
namespace {

// However the items lie (packed, spread thin over a huge plane, with a far outlier, a
// broken centre or huge ones among small ones), a query visits every item it meets once,
// and a segment walk finds the nearest hit that testing every item finds.
TEST(UniformGrid, QueriesAndWalksFindWhatTestingEveryItemFinds) {
  struct Case {
    const char* label;
    bool fitted;
    int count;
    float spread;   // items lie within [-spread, spread] on both axes
    float outlier;  // one more item this far out (0: none)
    bool broken_centre;
    float largest;  // a few items this big, the rest up to 10 px
  };
  const Case cases[] = {
      {"packed crowd", true, 400, 150, 0, false, 10},
      {"spread thin", true, 60, 1e6f, 0, false, 10},
      {"far outlier", true, 200, 300, 1e7f, false, 10},
      {"broken centre", true, 200, 300, 0, true, 10},
      {"huge among small", true, 200, 300, 0, false, 5000},
      {"fixed cells, spread thin", false, 60, 1e5f, 0, false, 40},
  };
  for (const Case& c : cases) {
    Random random(7);
    auto r = [&](double a, double b) { return float(random.randf_range(a, b)); };
    UniformGrid grid;
    if (c.fitted)
      grid.fit_cells_to_items();
    else
      grid.set_cell_size(64);
    std::vector<UniformGrid::Item> items;
    auto add = [&](RoundedBox box) {
      items.emplace_back().box = box;
      items.back().object = uint32_t(items.size() - 1);
      grid.add(items.back());
    };
    for (int i = 0; i < c.count; ++i) {
      const float size = i % 50 == 0 ? c.largest : r(0.5, 10);
      const Vec2 centre{r(-c.spread, c.spread), r(-c.spread, c.spread)};
      add(i % 2 ? RoundedBox{centre, {}, size} : RoundedBox{centre, {size, size * 0.5f}, 0});
    }
    if (c.outlier != 0) add({{c.outlier, -c.outlier}, {}, 3});
    if (c.broken_centre) add({{std::numeric_limits<float>::quiet_NaN(), 0}, {}, 3});
    grid.build();

    std::vector<int> visits(items.size());
    for (const UniformGrid::Item& probe : items) {
      std::fill(visits.begin(), visits.end(), 0);
      const Vec2 min = probe.box.min(), max = probe.box.max();
      grid.query(min, max, [&](const UniformGrid::Item& item) { ++visits[item.object]; });
      for (const UniformGrid::Item& item : items) {
        const Vec2 a = item.box.min(), b = item.box.max();
        const bool meets = a.x <= max.x && min.x <= b.x && a.y <= max.y && min.y <= b.y;
        if (meets) ASSERT_EQ(visits[item.object], 1) << c.label << ": item " << item.object;
        ASSERT_LE(visits[item.object], 1) << c.label << ": item " << item.object;
      }
    }

    for (int k = 0; k < 40; ++k) {
      const Vec2 from{r(-c.spread, c.spread), r(-c.spread, c.spread)};
      const Vec2 to = k % 2 ? items[size_t(k) % items.size()].box.center : Vec2{r(-c.spread, c.spread), 0};
      float expected = 1.0f;
      for (const UniformGrid::Item& item : items) {
        if (const auto hit = sweep_point(from, to - from, item.box); hit && hit->t < expected)
          expected = hit->t;
      }
      float best = 1.0f;
      grid.walk_segment(from, to, best, [&](const UniformGrid::Item& item) {
        if (const auto hit = sweep_point(from, to - from, item.box); hit && hit->t < best) best = hit->t;
      });
      EXPECT_EQ(best, expected) << c.label << ": segment " << k;
    }
  }
}

}  // namespace
}  // namespace engine
