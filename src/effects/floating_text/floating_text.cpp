/*
 * Shows a text that drifts steadily while its scale is tweened, and frees itself when the tween
 * ends. _ready copies the text and colour into the label and takes the node's scale at that moment
 * as the full size, so all three have to be set before the node enters the tree. The drift runs
 * apart from the tween, in _process.
 */
#include "src/effects/floating_text/floating_text.h"

#include <map>

#include "engine/core/scene_registry.h"
#include "engine/render/texture_store.h"
#include "engine/text/font.h"

namespace game {

namespace {

const engine::SceneRegistration kScene{"src/effects/floating_text/floating_text",
                                       [] { return std::make_unique<FloatingText>(); }};

// The game's 8x16 pixel font, loaded once: damage numbers and "miss" are Latin in every
// language. Smaller fonts lose their one-pixel strokes at the texts' smaller scales.
std::shared_ptr<const engine::FontStack> small_font() {
  static std::shared_ptr<const engine::FontStack> font;
  // An empty stack is not kept for good: the load is tried again when the next text is made.
  if (!font || font->empty()) {
    const auto path = engine::TextureStore::instance().root() / "assets" / "fonts" / "spleen_8x16.json";
    font = std::make_shared<engine::FontStack>(engine::FontStack{engine::Font::load(path.string())});
  }
  return font;
}

constexpr engine::Vec2 kShrink{0.3f, 0.3f};

}  // namespace

const engine::PropertyTable& FloatingText::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node2D::class_properties(),
      {engine::field("color", &FloatingText::color), engine::field("velocity", &FloatingText::velocity),
       engine::field("text", &FloatingText::text)}};
  return table;
}

FloatingText::FloatingText()
    : engine::Node2D("floating_text"),
      label_(add_child(std::make_unique<engine::Label2D>("label"))),
      tween_(add_child(std::make_unique<engine::Tween>("tween"))) {
  label_->font = small_font();
  label_->pivot = {0.5f, 0.5f};
}

void FloatingText::_ready() {
  label_->text = text;
  label_->options.color = color;
  const engine::Vec2 full = scale;
  const auto set_scale = [this](engine::Vec2 s) { scale = s; };
  // Set by hand so that the text is already small before the tween's first step. A scale of 1 runs
  // from 0.7 to 1 and back to 0.7.
  scale = full - kShrink;
  tween_->tween_value<engine::Vec2>(set_scale, full - kShrink, full, 0.2)
      .set_trans(engine::Trans::LINEAR)
      .set_ease(engine::Ease::OUT);
  tween_->tween_interval(0.1);
  tween_->tween_value<engine::Vec2>(set_scale, full, full - kShrink, 0.3)
      .set_trans(engine::Trans::LINEAR)
      .set_ease(engine::Ease::OUT);
  tween_->tween_callback([this] { queue_free(); });
  tween_->play();
}

void FloatingText::_process(double delta) {
  // Y grows downward, so the default (0, 20) lifts the text by 12 pixels over its 0.6 s.
  position -= velocity * float(delta);
}

}  // namespace game
