#include "src/core/floating_text.h"

#include <algorithm>

#include "engine/core/property_field.h"
#include "engine/core/scene_registry.h"
#include "engine/text/font.h"
#include "src/core/ui_fonts.h"

namespace game {

namespace {

const engine::SceneRegistration kFloatingTextScene{"src/effects/floating_text/floating_text",
                                                   [] { return std::make_unique<FloatingText>(); }};

// The game's 8x16 pixel font, loaded once: damage numbers and "miss" are Latin in every
// language. Smaller fonts lose their one-pixel strokes at the texts' smaller scales.
std::shared_ptr<const engine::FontStack> small_font() {
  static std::shared_ptr<const engine::FontStack> font;
  if (!font || font->empty())
    font = std::make_shared<engine::FontStack>(engine::FontStack{ui_font_file("spleen_8x16")});
  return font;
}

constexpr float kShrink = 0.3f;
constexpr double kGrowSeconds = 0.2;
constexpr double kHoldUntil = 0.3;

}  // namespace

const engine::PropertyTable& FloatingText::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      {engine::field("color", &FloatingText::color), engine::field("velocity", &FloatingText::velocity),
       engine::field("text", &FloatingText::text)}};
  return table;
}

FloatingText::FloatingText()
    : engine::Node2D("floating_text"), label_(add_child(std::make_unique<engine::Label2D>("label"))) {
  label_->font = small_font();
  label_->pivot = {0.5f, 0.5f};
  // Dark ringed digits read over sprites, health bars and the floor alike.
  label_->outline = engine::Color::rgba8(16, 10, 24);
  hide();
  set_process(false);
}

void FloatingText::start(std::string_view shown, engine::Color shown_color, engine::Vec2 at,
                         engine::Vec2 full_scale) {
  set_text(shown);
  color = shown_color;
  label_->options.color = color;
  full_scale_ = full_scale;
  age_ = 0.0;
  set_global_position(at);
  update_scale();
  visible = true;
  set_process(true);
}

void FloatingText::set_text(std::string_view shown) {
  text = shown;
  label_->text = text;
}

// Linear growth over 0.2 s, a hold until 0.3 s, linear shrinking until the end.
void FloatingText::update_scale() {
  float below = kShrink;
  if (age_ < kGrowSeconds) {
    below = kShrink * float(1.0 - age_ / kGrowSeconds);
  } else if (age_ < kHoldUntil) {
    below = 0.0f;
  } else {
    below = kShrink * float(std::min(1.0, (age_ - kHoldUntil) / (LIFETIME - kHoldUntil)));
  }
  scale = full_scale_ - engine::Vec2{below, below};
}

void FloatingText::_process(double delta) {
  position -= velocity * float(delta);
  age_ += delta;
  update_scale();
  if (age_ < LIFETIME) return;
  hide();
  set_process(false);
}

}  // namespace game
