/*
 * Checks how a horizontal or vertical box places its children along its length, sizes them across
 * it and adds up its own minimum size. The placement tests follow one path: build a box, add plain
 * controls with minimum sizes and flags, size the box, lay it out, then read the children's rects.
 * The boxes stand alone with no fixture around them, so the tests call update_layout themselves,
 * after set_size and before reading a rect.
 */
#include "engine/ui/box_container.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::ui {
namespace {

struct ChildSpec {
  float min;
  int flags = SIZE_FILL;
  float ratio = 1.0f;
  bool visible = true;
};

struct Span {
  float begin;
  float length;
  // Exact float comparison works because the shares and offsets in the table come out as whole
  // numbers.
  bool operator==(const Span&) const = default;
};

struct BoxCase {
  const char* name;
  bool vertical;
  BoxContainer::Alignment alignment;
  std::vector<ChildSpec> children;
  std::vector<Span> expected;  // along the box, one per visible child
};

// Boxes 100 pixels long, 4 pixels of separation (the default theme's).
TEST(BoxContainer, PlacesChildrenByMinimumExpandRatioAndAlignment) {
  using A = BoxContainer::Alignment;
  // Two visible children leave 100 - 4 = 96 pixels. Equal shares are 48 and 1:3 gives 24 and 72; a
  // minimum of 60 beats a share of 48, so the other child gets 96 - 60 = 36. Beside a fixed 20 the
  // share is 76, and without fill a 10-pixel child starts at (76 - 10) / 2 = 33. With nothing
  // expanding 66 pixels are left over: centring shifts the row by 33, end alignment by 66.
  const std::vector<BoxCase> cases = {
      {"minimum sizes only", false, A::BEGIN, {{10}, {20}}, {{0, 10}, {14, 20}}},
      {"one expands into the rest", false, A::BEGIN, {{10, SIZE_EXPAND_FILL}, {20}}, {{0, 76}, {80, 20}}},
      {"two share equally",
       false,
       A::BEGIN,
       {{10, SIZE_EXPAND_FILL}, {20, SIZE_EXPAND_FILL}},
       {{0, 48}, {52, 48}}},
      {"stretch ratio 1:3",
       false,
       A::BEGIN,
       {{0, SIZE_EXPAND_FILL, 1}, {0, SIZE_EXPAND_FILL, 3}},
       {{0, 24}, {28, 72}}},
      {"a share below the minimum keeps the minimum",
       true,
       A::BEGIN,
       {{60, SIZE_EXPAND_FILL}, {10, SIZE_EXPAND_FILL}},
       {{0, 60}, {64, 36}}},
      {"expand without fill sits centred in its share",
       false,
       A::BEGIN,
       {{10, SIZE_EXPAND | SIZE_SHRINK_CENTER}, {20}},
       {{33, 10}, {80, 20}}},
      {"centre alignment", false, A::CENTER, {{10}, {20}}, {{33, 10}, {47, 20}}},
      {"end alignment", true, A::END, {{10}, {20}}, {{66, 10}, {80, 20}}},
      {"alignment ignored when something expands",
       false,
       A::END,
       {{10}, {20, SIZE_EXPAND_FILL}},
       {{0, 10}, {14, 86}}},
      {"hidden children take no room",
       false,
       A::BEGIN,
       {{10}, {50, SIZE_FILL, 1, false}, {20}},
       {{0, 10}, {14, 20}}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<BoxContainer> box;
    if (c.vertical) {
      box = std::make_unique<VBoxContainer>();
    } else {
      box = std::make_unique<HBoxContainer>();
    }
    box->alignment = c.alignment;
    std::vector<Control*> visible;
    for (const ChildSpec& wanted : c.children) {
      auto* child = box->add_child(std::make_unique<Control>());
      child->custom_minimum_size = c.vertical ? Vec2{5, wanted.min} : Vec2{wanted.min, 5};
      (c.vertical ? child->size_flags_vertical : child->size_flags_horizontal) = wanted.flags;
      child->size_flags_stretch_ratio = wanted.ratio;
      child->visible = wanted.visible;
      // The expected spans skip hidden children, so indexes must count visible ones only.
      if (wanted.visible) visible.push_back(child);
    }
    box->set_size(c.vertical ? Vec2{30, 100} : Vec2{100, 30});
    box->update_layout();
    // Ends the test on a mismatch, since the loop below uses the same index for both lists.
    ASSERT_EQ(visible.size(), c.expected.size());
    for (size_t i = 0; i < visible.size(); ++i) {
      const Rect2 r = visible[i]->get_rect();
      const Span got = c.vertical ? Span{r.position.y, r.size.y} : Span{r.position.x, r.size.x};
      EXPECT_EQ(got, c.expected[i]) << "child " << i << " got " << got.begin << "+" << got.length;
      // Across the box every child fills it (flags FILL).
      EXPECT_EQ(c.vertical ? r.size.x : r.size.y, 30.0f);
    }
  }
}

TEST(BoxContainer, MinimumSizeSumsChildrenAndSeparations) {
  HBoxContainer box;
  for (Vec2 m : {Vec2{10, 4}, Vec2{20, 12}, Vec2{5, 8}})
    box.add_child(std::make_unique<Control>())->custom_minimum_size = m;
  // Separations lie between neighbours only, so three children have two: 35 + 8 = 43. Across the
  // box the tallest child decides, 12.
  EXPECT_EQ(box.get_combined_minimum_size(), (Vec2{10 + 20 + 5 + 2 * 4, 12}));
  box.add_constant_override("separation", 0);
  EXPECT_EQ(box.get_combined_minimum_size(), (Vec2{35, 12}));
}

TEST(BoxContainer, ShrinkFlagsPlaceAcrossTheLine) {
  HBoxContainer box;
  // A 10-pixel child in a 30-pixel line has 20 to spare: centred it starts at 10, at the end at
  // 20.
  const std::vector<std::pair<int, float>> flags = {
      {SIZE_FILL, 0}, {SIZE_SHRINK_BEGIN, 0}, {SIZE_SHRINK_CENTER, 10}, {SIZE_SHRINK_END, 20}};
  std::vector<Control*> children;
  for (const auto& f : flags) {
    auto* c = box.add_child(std::make_unique<Control>());
    c->custom_minimum_size = {5, 10};
    c->size_flags_vertical = f.first;
    children.push_back(c);
  }
  box.set_size({100, 30});
  box.update_layout();
  for (size_t i = 0; i < flags.size(); ++i) {
    EXPECT_EQ(children[i]->get_position().y, flags[i].second) << i;
    EXPECT_EQ(children[i]->get_size().y, flags[i].first == SIZE_FILL ? 30.0f : 10.0f) << i;
  }
}

}  // namespace
}  // namespace engine::ui
