#include "engine/render/canvas_renderer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "tests/engine/render/render_test_util.h"

namespace engine::test {
namespace {

using CanvasRendererTest = RenderFixture;

TEST_F(CanvasRendererTest, LaterSiblingsAndHigherZDrawOnTop) {
  struct Case {
    const char* name;
    int z_first, z_second;
    bool second_relative_to_raised_parent;
    Rgba expected;
  };
  const Case cases[] = {
      {"tree order", 0, 0, false, GREEN},
      {"higher z first", 1, 0, false, RED},
      {"negative z second", 0, -1, false, RED},
      // The second box sits under a parent at z 2, so its own z 0 counts as 2.
      {"relative z", 1, 0, true, GREEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree t;
    auto* first =
        t.get_root()->add_child(std::make_unique<Box>("first", Rect2{0, 0, 10, 10}, Color(1, 0, 0)));
    first->z_index = c.z_first;
    Node* holder = t.get_root();
    if (c.second_relative_to_raised_parent) {
      auto* parent = holder->add_child(std::make_unique<Node2D>("parent"));
      parent->z_index = 2;
      holder = parent;
    }
    auto* second = holder->add_child(std::make_unique<Box>("second", Rect2{5, 5, 10, 10}, Color(0, 1, 0)));
    second->z_index = c.z_second;
    renderer->begin_frame();
    drawer.draw(t, *renderer);
    const Image image = *renderer->read_pixels();
    EXPECT_EQ(pixel(image, 7, 7), c.expected);
    EXPECT_EQ(pixel(image, 2, 2), RED);
    EXPECT_EQ(pixel(image, 12, 12), GREEN);
  }
}

// Notes the order it is drawn in.
class Recorder : public Node2D {
 public:
  Recorder(int id, std::vector<int>& drawn) : Node2D("recorder"), id_(id), drawn_(drawn) { set_drawing(); }
  void _draw(Canvas& /*canvas*/) override { drawn_.push_back(id_); }

 private:
  int id_;
  std::vector<int>& drawn_;
};

// Would note its draws, but is of a kind that does not say it draws.
class Silent : public Node2D {
 public:
  explicit Silent(std::vector<int>& drawn) : Node2D("silent"), drawn_(drawn) {}
  void _draw(Canvas& /*canvas*/) override { drawn_.push_back(-1); }

 private:
  std::vector<int>& drawn_;
};

// The walk passes by branches with nothing that draws, so each way of bringing an item
// into a branch must make the branch count.
TEST_F(CanvasRendererTest, ItemsDeepInBranchesAreDrawnHoweverTheBranchWasBuilt) {
  std::vector<int> drawn;
  // Into a branch already in the tree, under a plain node and a Node2D.
  Node* plain = root()->add_child(std::make_unique<Node>("plain"));
  plain->add_child(std::make_unique<Node2D>("holder"))->add_child(std::make_unique<Recorder>(1, drawn));
  // A branch built apart, then added.
  auto built = std::make_unique<Node2D>("built");
  built->add_child(std::make_unique<Node>("between"))->add_child(std::make_unique<Recorder>(2, drawn));
  root()->add_child(std::move(built));
  // Moved into a branch that held nothing that draws.
  Node2D* empty = root()->add_child(std::make_unique<Node2D>("empty"));
  empty->add_child(std::make_unique<Silent>(drawn));
  Node2D* source = root()->add_child(std::make_unique<Node2D>("source"));
  Node* moved = source->add_child(std::make_unique<Recorder>(3, drawn));
  frame();
  empty->add_child_node(source->remove_child(moved));
  frame();
  EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

// A crowd with z indices far apart (a centipede's segments count down past 255) on
// three layers: layer, then z, then tree order.
TEST_F(CanvasRendererTest, DrawOrderOverManyZIndicesAndLayers) {
  std::vector<int> drawn;
  struct Placed {
    int layer, z, id;
  };
  std::vector<Placed> placed;
  Node* layers[3] = {root()->add_child(std::make_unique<CanvasLayer>("below", -1)), root(),
                     root()->add_child(std::make_unique<CanvasLayer>("above", 2))};
  for (int id = 0; id < 900; ++id) {
    const int layer = id % 3;
    const int z = (id * 7919) % 601 - 300;
    auto* item = layers[layer]->add_child(std::make_unique<Recorder>(id, drawn));
    item->z_index = z;
    placed.push_back({layer, z, id});
  }
  frame();
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return std::pair(a.layer, a.z) < std::pair(b.layer, b.z);
  });
  std::vector<int> expected;
  for (const Placed& p : placed) expected.push_back(p.id);
  EXPECT_EQ(drawn, expected);
}

TEST_F(CanvasRendererTest, TransformsTintsAndVisibilityComeDown) {
  auto* parent = root()->add_child(std::make_unique<Node2D>("parent"));
  parent->position = {20, 10};
  parent->scale = {2, 2};
  parent->modulate = Color(1, 0, 1);  // keeps red and blue
  auto* child = parent->add_child(std::make_unique<Box>("child", Rect2{0, 0, 4, 4}, Color(1, 1, 0)));
  child->position = {1, 1};
  auto* own = parent->add_child(std::make_unique<Box>("own", Rect2{0, 0, 2, 2}, Color(1, 1, 1)));
  own->position = {-3, -3};
  own->self_modulate = Color(0, 0, 1);
  // A plain node breaks the chain: its box is drawn at the origin, untinted.
  auto* plain = parent->add_child(std::make_unique<Node>("plain"));
  plain->add_child(std::make_unique<Box>("free", Rect2{60, 30, 4, 4}, Color(0, 1, 0)));

  Image image = frame();
  EXPECT_EQ(pixel(image, 22, 12), RED);  // child's yellow under magenta: red
  EXPECT_EQ(pixel(image, 29, 19), RED);  // 4 px doubled reaches 30
  EXPECT_EQ(pixel(image, 31, 21), BLACK);
  EXPECT_EQ(pixel(image, 15, 5), BLUE);  // self modulate tints only its own item
  EXPECT_EQ(pixel(image, 61, 31), GREEN);

  parent->hide();
  image = frame();
  EXPECT_EQ(pixel(image, 22, 12), BLACK);
  EXPECT_EQ(pixel(image, 61, 31), BLACK);  // the chain of visibility breaks too
}

TEST_F(CanvasRendererTest, CanvasLayersDrawInScreenSpaceAboveOrBelowTheWorld) {
  auto* world = root()->add_child(std::make_unique<Node2D>("world"));
  auto* camera = world->add_child(std::make_unique<Camera2D>("camera"));
  camera->position = {132, 118};  // screen 64x36: the view's corner at (100, 100)
  camera->make_current();
  world->add_child(std::make_unique<Box>("thing", Rect2{100, 100, 8, 8}, Color(1, 0, 0)));

  auto* hud = root()->add_child(std::make_unique<CanvasLayer>("hud", 1));
  hud->add_child(std::make_unique<Box>("panel", Rect2{4, 4, 8, 8}, Color(0, 1, 0)));
  auto* back = root()->add_child(std::make_unique<CanvasLayer>("back", -1));
  back->add_child(std::make_unique<Box>("sky", Rect2{0, 0, 64, 36}, Color(0, 0, 1)));

  Image image = frame();
  EXPECT_EQ(pixel(image, 2, 2), RED);     // world through the camera
  EXPECT_EQ(pixel(image, 6, 6), GREEN);   // hud above it, unmoved by the camera
  EXPECT_EQ(pixel(image, 30, 30), BLUE);  // the back layer shows where nothing else is

  hud->visible = false;
  image = frame();
  EXPECT_EQ(pixel(image, 6, 6), RED);
}

// Notes its draws; it covers `rect` when it has one.
class Bounded : public Node2D {
 public:
  Bounded(int id, std::optional<Rect2> rect, std::vector<int>& drawn)
      : Node2D("bounded"), id_(id), rect_(rect), drawn_(drawn) {
    set_drawing();
  }
  void _draw(Canvas& /*canvas*/) override { drawn_.push_back(id_); }
  std::optional<Rect2> get_draw_rect() override { return rect_; }

 private:
  int id_;
  std::optional<Rect2> rect_;
  std::vector<int>& drawn_;
};

TEST_F(CanvasRendererTest, ItemsWhollyOutOfViewAreLeftOutButNotTheirChildren) {
  auto* camera = root()->add_child(std::make_unique<Camera2D>("camera"));
  camera->position = {132, 118};  // the view: (100, 100) to (164, 136)
  camera->make_current();
  std::vector<int> drawn;
  auto add = [&](Node* parent, int id, Vec2 at, std::optional<Rect2> rect) {
    auto* item = parent->add_child(std::make_unique<Bounded>(id, rect, drawn));
    item->position = at;
    return item;
  };
  const Rect2 box{-4, -4, 8, 8};
  add(root(), 1, {120, 120}, box);
  add(root(), 2, {97, 120}, box);  // reaches one pixel in
  Node2D* far = add(root(), 3, {300, 120}, box);
  add(far, 4, {-170, 0}, box);               // its child is in view
  add(root(), 5, {300, 120}, std::nullopt);  // cannot tell: drawn
  Node2D* grown = add(root(), 6, {175, 120}, box);
  grown->scale = {4, 4};                // 16 px to the left of its centre
  add(root(), 7, {120, 120}, Rect2{});  // draws nothing
  frame();
  EXPECT_EQ(drawn, (std::vector<int>{1, 2, 4, 5, 6}));
}

// Draws nothing itself; says what its branch covers.
class Holder : public Node2D {
 public:
  explicit Holder(Rect2 branch) : Node2D("holder"), branch_(branch) {}
  std::optional<Rect2> get_branch_rect() override { return branch_; }

 private:
  Rect2 branch_;
};

TEST_F(CanvasRendererTest, ABranchWhollyOutOfViewIsPassedByWithItsChildren) {
  std::vector<int> drawn;
  const Rect2 branch{-8, -8, 16, 16};
  for (const auto& [id, at] : {std::pair{1, Vec2{10, 10}}, {2, Vec2{-7, 10}}, {3, Vec2{80, 10}}}) {
    auto* holder = root()->add_child(std::make_unique<Holder>(branch));
    holder->position = at;
    holder->add_child(std::make_unique<Recorder>(id, drawn));
  }
  frame();
  // The second reaches one pixel into the 64 x 36 screen; the third lies beyond it.
  EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine::test
