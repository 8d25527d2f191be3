#include "engine/render/canvas_renderer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/canvas_item.h"
#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Layer, z and tree order packed so that one integer sort gives the draw order.
uint64_t sort_key(int layer, int z, size_t index) {
  const auto bias = [](int v) { return uint64_t(std::clamp(v, -32768, 32767) + 32768); };
  return bias(layer) << 48 | bias(z) << 32 | uint64_t(index);
}

// The lines of a node that the walk reads: its flags and children, and a canvas
// item's visibility, transform and tint.
void prefetch_node(const Node* node) {
  const char* bytes = reinterpret_cast<const char*>(node);
  for (size_t line = 0; line < sizeof(Node2D); line += 64) __builtin_prefetch(bytes + line);
}

// A crowd's nodes lie all over memory, and each read of the walk waits for the one
// before it. Asking early, in steps, for a sibling further on, then its list of
// children, then those children, lets the reads of several branches overlap.
void prefetch_ahead(const std::vector<std::unique_ptr<Node>>& children, size_t i) {
  constexpr size_t NODE_AHEAD = 3, LIST_AHEAD = 2, CHILDREN_AHEAD = 1, MOST_CHILDREN = 16;
  const size_t n = children.size();
  if (i + NODE_AHEAD < n) prefetch_node(children[i + NODE_AHEAD].get());
  if (i + LIST_AHEAD < n) {
    const auto& list = children[i + LIST_AHEAD]->get_children();
    if (!list.empty()) __builtin_prefetch(list.data());
  }
  if (i + CHILDREN_AHEAD < n) {
    const auto& list = children[i + CHILDREN_AHEAD]->get_children();
    for (size_t k = 0; k < std::min(list.size(), MOST_CHILDREN); ++k) prefetch_node(list[k].get());
  }
}

Transform2D scaling(Vec2 s) {
  return {{s.x, 0.0f}, {0.0f, s.y}, {}};
}

}  // namespace

void CanvasRenderer::collect(const Node& parent, const Inherited& from) {
  const auto& children = parent.get_children();
  for (size_t i = 0; i < children.size(); ++i) {
    prefetch_ahead(children, i);
    Node* node = children[i].get();
    // Timers, stats, shapes, areas and the branches that hold only such things.
    if (!node->draws_in_branch()) continue;
    if (node->is_canvas_item()) {
      auto* item = static_cast<CanvasItem*>(node);
      if (!item->visible) continue;
      Inherited next = from;
      next.transform = from.transform * item->get_transform();
      next.modulate = from.modulate * item->modulate;
      next.z = item->z_as_relative ? from.z + item->z_index : item->z_index;
      const bool has_children = !node->get_children().empty();
      if (has_children) {
        const std::optional<Rect2> branch = item->get_branch_rect();
        if (branch && !in_view(*branch, next.transform, next.view)) continue;
      }
      if (item->draws() && in_view(*item, next.transform, next.view)) {
        order_.push_back(sort_key(next.layer, next.z, entries_.size()));
        entries_.push_back({item, next.transform, next.modulate * item->self_modulate, next.view});
      }
      if (has_children) collect(*node, next);
    } else if (auto* layer = dynamic_cast<const CanvasLayer*>(node)) {
      if (!layer->visible) continue;
      Inherited next;
      next.layer = layer->layer;
      next.view = uint32_t(views_.size());
      views_.push_back(output_scale_ * layer->get_transform());
      collect(*node, next);
    } else {
      // A plain node breaks the chain of transforms and tints, as it does for
      // CanvasItem::get_global_transform.
      Inherited next;
      next.layer = from.layer;
      next.view = from.view;
      collect(*node, next);
    }
  }
}

bool CanvasRenderer::in_view(CanvasItem& item, const Transform2D& to_layer, uint32_t view) const {
  const std::optional<Rect2> rect = item.get_draw_rect();
  return !rect || in_view(*rect, to_layer, view);
}

bool CanvasRenderer::in_view(const Rect2& rect, const Transform2D& to_layer, uint32_t view) const {
  const Transform2D m = views_[view] * to_layer;
  const Vec2 corner = m.xform(rect.position);
  Rect2 bounds{corner, {}};
  bounds = bounds.expand_to(m.xform(rect.position + Vec2{rect.size.x, 0.0f}));
  bounds = bounds.expand_to(m.xform(rect.end()));
  bounds = bounds.expand_to(m.xform(rect.position + Vec2{0.0f, rect.size.y}));
  return bounds.intersects(output_rect_) && rect.size.x > 0.0f && rect.size.y > 0.0f;
}

void CanvasRenderer::sort_order() {
  // Tree order is already sorted; only layers and z indices can disturb it.
  if (std::is_sorted(order_.begin(), order_.end())) return;
  // The keys come in tree order, so a stable radix sort on the layer and z bytes
  // alone sorts them; a byte that every key shares needs no pass.
  sort_scratch_.resize(order_.size());
  for (int shift = 32; shift < 64; shift += 8) {
    std::array<uint32_t, 256> starts{};
    for (uint64_t key : order_) ++starts[key >> shift & 0xff];
    if (std::find(starts.begin(), starts.end(), uint32_t(order_.size())) != starts.end()) continue;
    uint32_t sum = 0;
    for (uint32_t& start : starts) sum += std::exchange(start, sum);
    for (uint64_t key : order_) sort_scratch_[starts[key >> shift & 0xff]++] = key;
    order_.swap(sort_scratch_);
  }
}

void CanvasRenderer::draw(const SceneTree& tree, Renderer& renderer) {
  entries_.clear();
  order_.clear();
  views_.clear();
  output_scale_ = scaling(renderer.output_scale());
  output_rect_ = {0.0f, 0.0f, float(renderer.output_size().width), float(renderer.output_size().height)};
  const Camera2D* camera = Camera2D::get_current(tree);
  views_.push_back(camera ? output_scale_ * camera->get_view_transform() : output_scale_);
  collect(*tree.get_root(), Inherited{});

  sort_order();

  Canvas& canvas = renderer.canvas();
  constexpr size_t ITEM_AHEAD = 4;
  for (size_t k = 0; k < order_.size(); ++k) {
    if (k + ITEM_AHEAD < order_.size()) prefetch_node(entries_[order_[k + ITEM_AHEAD] & 0xffffffffu].item);
    const Entry& e = entries_[order_[k] & 0xffffffffu];
    const Transform2D& view = views_[e.view];
    canvas.begin_item(view * e.transform, view, e.modulate);
    e.item->_draw(canvas);
  }
  canvas.flush();
}

}  // namespace engine
