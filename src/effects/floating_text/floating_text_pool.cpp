#include "src/effects/floating_text/floating_text_pool.h"

#include <cassert>
#include <charconv>
#include <cmath>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"

namespace game {
namespace {

// The amount rounded to the nearest whole number, without decimals.
std::string_view whole_number(double amount, char (&buffer)[32]) {
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::llround(amount));
  return error == std::errc{} ? std::string_view(buffer, size_t(end - buffer)) : std::string_view("0");
}

}  // namespace

FloatingText& FloatingTextPool::take(engine::Node& parent) {
  if (ring_.empty()) {
    ring_.reserve(CAPACITY);
    merges_.reserve(CAPACITY);
  }
  // Grow only while every text made so far is on show.
  if (next_ == ring_.size() && ring_.size() < CAPACITY) {
    const FloatingText* first = ring_.empty() ? nullptr : ring_.front().get();
    if (first && first->get_parent() == &parent && !first->is_showing()) {
      next_ = 0;
    } else {
      ring_.emplace_back();
    }
  }
  if (next_ == ring_.size()) next_ = 0;
  engine::Handle<FloatingText>& slot = ring_[next_++];
  FloatingText* text = slot.get();
  // A text of an earlier scene is gone with it, or was never made.
  if (!text || text->get_parent() != &parent || text->is_queued_for_deletion()) {
    std::unique_ptr<engine::Node> made = engine::instantiate_scene("src/effects/floating_text/floating_text");
    auto* fresh = dynamic_cast<FloatingText*>(made.get());
    assert(fresh && "the floating text scene makes a FloatingText");
    fresh->z_index = 999;
    parent.add_child(std::move(made));
    slot = fresh;
    text = fresh;
  }
  return *text;
}

FloatingText& FloatingTextPool::show(engine::Node& parent, std::string_view text, engine::Color color,
                                     engine::Vec2 at, engine::Vec2 scale) {
  FloatingText& shown = take(parent);
  shown.start(text, color, at, scale);
  return shown;
}

void FloatingTextPool::show_damage(engine::Node& parent, double amount, uint64_t target, engine::Color color,
                                   engine::Vec2 at) {
  const uint64_t frame = parent.get_tree() ? parent.get_tree()->get_frame() : 0;
  if (frame != frame_) {
    merges_.clear();
    frame_ = frame;
  }
  char buffer[32];
  if (target != 0) {
    for (Merge& m : merges_) {
      FloatingText* earlier = m.text.get();
      if (m.target != target || !earlier || !earlier->is_showing()) continue;
      m.amount += amount;
      earlier->set_text(whole_number(m.amount, buffer));
      return;
    }
  }
  FloatingText& shown = show(parent, whole_number(amount, buffer), color, at, {1.0f, 1.0f});
  if (target == 0) return;
  // A text taken back from an earlier target in this frame merges no more for it.
  std::erase_if(merges_, [&](const Merge& m) { return m.text.get() == &shown; });
  merges_.push_back({target, shown.handle<FloatingText>(), amount});
}

}  // namespace game
