#pragma once
// The floating texts over the game scene: at most CAPACITY on show at once, made once
// and reused. Every text lives 0.6 s, so taking them round the ring gives the one
// shown longest ago: an idle one, or past the cap the oldest on show, which gives way
// to the newest hit. Damage on one target within one frame shows as one number, the
// sum of the hits; so does damage of one colour landing near a number still on show,
// so that a crowd under fire shows a few readable totals rather than a heap of digits.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "src/core/floating_text.h"

namespace game {

class FloatingTextPool {
 public:
  // Past a few dozen, numbers in a crowd only cover each other.
  static constexpr size_t CAPACITY = 64;
  // A hit this close (in both axes, pixels of the world) to where a damage number of its
  // colour started adds to that number while it shows: about a number's size.
  static constexpr engine::Vec2 MERGE_REACH{20.0f, 12.0f};

  // Shows `text` in `parent` (at `at`, global, and full scale `scale`).
  FloatingText& show(engine::Node& parent, std::string_view text, engine::Color color, engine::Vec2 at,
                     engine::Vec2 scale);
  // Shows `amount` rounded to a whole number; `target` (an object's id, 0 for none)
  // adds it to the number that target got earlier in the same frame, wherever it stands
  // now; else a number on show near `at` takes it.
  void show_damage(engine::Node& parent, double amount, uint64_t target, engine::Color color,
                   engine::Vec2 at);
  // The same at where `at` stands, found only when the number does not go to the
  // target's own: a body caught by several blasts in one frame is placed once.
  void show_damage(engine::Node& parent, double amount, uint64_t target, engine::Color color,
                   const engine::Node2D& at);

 private:
  struct Number {
    engine::Handle<FloatingText> text;
    engine::Vec2 at;
    engine::Color color;
    double amount;
  };

  FloatingText& take(engine::Node& parent);
  Number* number_of(const engine::Handle<FloatingText>& text);
  Number* number_near(engine::Vec2 at, engine::Color color);
  void add_to(Number& number, double amount);
  // The first half of show_damage: adds `amount` to the number `target` got earlier in
  // the same frame. False when it got none.
  bool add_to_target(const engine::Node& parent, double amount, uint64_t target);
  // The second half: a number near `at` or a new one.
  void place_damage(engine::Node& parent, double amount, uint64_t target, engine::Color color,
                    engine::Vec2 at);

  std::vector<engine::Handle<FloatingText>> ring_;
  size_t next_ = 0;
  // The damage numbers started, at most one per text of the ring.
  std::vector<Number> numbers_;
  // The targets hit in `frame_` and the number each one's hits went to.
  struct Merge {
    uint64_t target;
    engine::Handle<FloatingText> text;
  };
  std::vector<Merge> merges_;
  uint64_t frame_ = 0;
};

}  // namespace game
