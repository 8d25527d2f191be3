#include "src/effects/level_up_text/level_up_text.h"

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/text/font.h"
#include "src/core/ui_fonts.h"

namespace game {
namespace {

const engine::SceneRegistration kLevelUpTextScene{LevelUpText::SCENE,
                                                  [] { return std::make_unique<LevelUpText>(); }};

// The pixel font, with Unifont for the letters it lacks: the interface's own files,
// read before the run, not in the frame of the first level-up.
std::shared_ptr<const engine::FontStack> font() {
  static std::shared_ptr<const engine::FontStack> stack;
  if (!stack || stack->empty()) {
    stack = std::make_shared<engine::FontStack>(
        engine::FontStack{ui_font_file("spleen_8x16"), ui_font_file("unifont_16")});
  }
  return stack;
}

constexpr engine::Vec2 START{0.0f, -18.0f};
constexpr engine::Vec2 END{0.0f, -30.0f};
// A warm gold, the colour of the level-up column.
constexpr engine::Color LEVEL_UP_TEXT_COLOR = engine::Color::rgba8(255, 240, 140);

}  // namespace

LevelUpText::LevelUpText() : engine::Node2D("levelup_text") {
  tween = add_child(std::make_unique<engine::Tween>("tween"));
  label = add_child(std::make_unique<engine::Label2D>("label"));
  label->font = font();
  label->pivot = {0.5f, 1.0f};
  label->options.color = LEVEL_UP_TEXT_COLOR;
  z_index = 10;
}

void LevelUpText::_ready() {
  label->text = engine::tr("LEVEL_UP");
  position = START;
  modulate.a = 0.0f;
  const auto set_alpha = [this](float a) { modulate.a = a; };
  tween->tween_interval(DELAY);
  tween->tween_value<float>(set_alpha, 0.5f, 1.0f, PHASE).set_trans(engine::Trans::ELASTIC);
  tween->parallel().tween_value<engine::Vec2>([this](engine::Vec2 p) { position = p; }, START, END, PHASE);
  tween->tween_value<float>(set_alpha, 1.0f, 0.0f, PHASE);
  tween->tween_callback([this] { queue_free(); });
  tween->play();
}

}  // namespace game
