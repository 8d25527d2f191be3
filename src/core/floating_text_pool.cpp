/*
 * Chooses which floating text shows each message and folds damage hits together. A hit first tries
 * the number its target got in this frame, then a number of the same colour nearby, and takes a
 * new text from the ring when neither is found. The ring, the list of running numbers and the list
 * of this frame's targets refer to the same texts through handles, while the parent node owns the
 * texts. That is why show clears old entries for a text before starting it again.
 */
#include "src/core/floating_text_pool.h"

#include <charconv>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "src/core/typed_scene.h"

namespace game {
namespace {

// The amount rounded to the nearest whole number, without decimals.
std::string_view whole_number(double amount, char (&buffer)[32]) {
  // Halves round away from zero, so 2.5 gives "3". The returned view points into the caller's
  // buffer, which must outlive it.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::llround(amount));
  return error == std::errc{} ? std::string_view(buffer, size_t(end - buffer)) : std::string_view("0");
}

}  // namespace

FloatingText& FloatingTextPool::take(engine::Node& parent) {
  if (ring_.empty()) {
    ring_.reserve(CAPACITY);
    numbers_.reserve(CAPACITY);
    merges_.reserve(CAPACITY);
  }
  // Grow only while every text made so far is on show.
  if (next_ == ring_.size() && ring_.size() < CAPACITY) {
    // At the end of a ring that may still grow, the front text is the one started longest ago. If
    // it has finished, the ring starts over from it; if it still shows, an empty slot is added.
    // With three texts and the first idle, the fourth message reuses the first.
    const FloatingText* first = ring_.empty() ? nullptr : ring_.front().get();
    if (first && first->get_parent() == &parent && !first->is_showing()) {
      next_ = 0;
    } else {
      ring_.emplace_back();
    }
  }
  // Reached with a full ring: the index goes from 64 back to 0, and the text there is taken even
  // if it still shows.
  if (next_ == ring_.size()) next_ = 0;
  engine::Handle<FloatingText>& slot = ring_[next_++];
  FloatingText* text = slot.get();
  // A text of an earlier scene is gone with it, or was never made.
  if (!text || text->get_parent() != &parent || text->is_queued_for_deletion()) {
    std::unique_ptr<FloatingText> made =
        instantiate_own_scene<FloatingText>("src/effects/floating_text/floating_text");
    FloatingText* fresh = made.get();
    fresh->z_index = 999;
    // The parent takes ownership and the slot keeps a handle. Adding comes before show calls
    // start, which needs the text inside the tree.
    parent.add_child(std::move(made));
    slot = fresh;
    text = fresh;
  }
  return *text;
}

FloatingText& FloatingTextPool::show(engine::Node& parent, std::string_view text, engine::Color color,
                                     engine::Vec2 at, engine::Vec2 scale) {
  FloatingText& shown = take(parent);
  // A text taken back from an earlier number shows that one no more.
  std::erase_if(merges_, [&](const Merge& m) { return m.text.get() == &shown; });
  // Without this, a later hit could be added to a total whose text now says something else.
  // Entries for gone or hidden texts leave too, which keeps the list short.
  std::erase_if(numbers_, [&](const Number& n) {
    const FloatingText* text = n.text.get();
    return text == &shown || !text || !text->is_showing();
  });
  shown.start(text, color, at, scale);
  return shown;
}

// Handles are compared before any is looked up: a blast asks this once per body hit.
FloatingTextPool::Number* FloatingTextPool::number_of(const engine::Handle<FloatingText>& text) {
  for (Number& n : numbers_) {
    // A text has at most one entry here, so the first match settles the answer.
    if (n.text != text) continue;
    const FloatingText* shown = n.text.get();
    return shown && shown->is_showing() ? &n : nullptr;
  }
  return nullptr;
}

FloatingTextPool::Number* FloatingTextPool::number_near(engine::Vec2 at, engine::Color color) {
  for (Number& n : numbers_) {
    // The distance is taken from where the number started, not from where it has risen to. Both
    // axes must be under the reach: 19 across and 11 down merges, while 20 across does not.
    if (n.color != color || std::abs(n.at.x - at.x) >= MERGE_REACH.x ||
        std::abs(n.at.y - at.y) >= MERGE_REACH.y)
      continue;
    const FloatingText* text = n.text.get();
    if (text && text->is_showing()) return &n;
  }
  return nullptr;
}

void FloatingTextPool::add_to(Number& number, double amount) {
  char buffer[32];
  // The sum is kept unrounded and only the shown text is rounded, so two hits of 0.4 show "1"
  // rather than "0". The animation is not restarted.
  number.amount += amount;
  number.text.get()->set_text(whole_number(number.amount, buffer));
}

bool FloatingTextPool::add_to_target(const engine::Node& parent, double amount, uint64_t target) {
  const uint64_t frame = parent.get_tree() ? parent.get_tree()->get_frame() : 0;
  // Target entries hold for one frame. They are cleared before the check for target 0, so a hit
  // without a target also ends the old frame's entries.
  if (frame != frame_) {
    merges_.clear();
    frame_ = frame;
  }
  if (target == 0) return false;
  for (const Merge& m : merges_) {
    if (m.target != target) continue;
    // When this entry's number no longer shows, the search goes on, since the same target may have
    // a later entry.
    if (Number* into = number_of(m.text)) {
      add_to(*into, amount);
      return true;
    }
  }
  return false;
}

void FloatingTextPool::show_damage(engine::Node& parent, double amount, uint64_t target, engine::Color color,
                                   engine::Vec2 at) {
  if (!add_to_target(parent, amount, target)) place_damage(parent, amount, target, color, at);
}

void FloatingTextPool::show_damage(engine::Node& parent, double amount, uint64_t target, engine::Color color,
                                   const engine::Node2D& at) {
  if (!add_to_target(parent, amount, target))
    place_damage(parent, amount, target, color, at.get_global_position());
}

void FloatingTextPool::place_damage(engine::Node& parent, double amount, uint64_t target, engine::Color color,
                                    engine::Vec2 at) {
  if (Number* near = number_near(at, color)) {
    add_to(*near, amount);
    return;
  }
  char buffer[32];
  FloatingText& shown = show(parent, whole_number(amount, buffer), color, at, {1.0f, 1.0f});
  // Recorded after show, because show erases the entries that belong to the text it hands out.
  numbers_.push_back({shown.handle<FloatingText>(), at, color, amount});
  if (target != 0) merges_.push_back({target, shown.handle<FloatingText>()});
}

}  // namespace game
