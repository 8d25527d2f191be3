#include "src/components/toast/toast.h"

#include <algorithm>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/text/text_layout.h"

namespace game {

namespace {

const engine::SceneRegistration kScene{Toast::SCENE, [] { return std::make_unique<Toast>(); }};

// Room beside the text, and how far beyond its own width the toast hides.
constexpr float TEXT_PADDING = 10.0f;
constexpr float HIDE_MARGIN = 10.0f;
constexpr double LEAVE_SLIDE = 0.3;
constexpr double LEAVE_FADE = 0.5;
constexpr float LEAVE_ALPHA = 0.5f;
constexpr engine::Vec2 LAYOUT_SIZE{0.0f, 16.0f};
// Widest a toast grows before its text wraps: it fits a portrait screen, whatever the
// language's words.
constexpr float MAX_WIDTH = 250.0f;

}  // namespace

Toast::Toast(std::string name) : ToastNode(std::move(name)) {
  using namespace engine::ui;
  set_process_mode(engine::ProcessMode::ALWAYS);
  mouse_filter = MouseFilter::IGNORE;
  size_flags_horizontal = SIZE_SHRINK_BEGIN;
  custom_minimum_size = LAYOUT_SIZE;

  container_ = add_child(std::make_unique<Control>("container"));
  container_->mouse_filter = MouseFilter::IGNORE;
  container_->set_anchors_preset(LayoutPreset::FULL_RECT);
  label_ = container_->add_child(std::make_unique<Label>("label"));
  color_rect_ = container_->add_child(std::make_unique<ColorRect>("color_rect", INFO_COLOR));
  color_rect_->mouse_filter = MouseFilter::IGNORE;
  color_rect_->set_anchors_preset(LayoutPreset::FULL_RECT);
  // The background is drawn first.
  container_->move_child(color_rect_, 0);
  label_->set_anchors_preset(LayoutPreset::FULL_RECT);
  label_->horizontal_alignment = engine::TextAlign::CENTER;
  label_->vertical_alignment = VerticalAlign::CENTER;
  label_->autowrap = true;

  timeout_timer_ = add_child(std::make_unique<engine::Timer>("timeout_timer", timeout, true));
  timeout_timer_->timeout.connect(this, &Toast::_on_timeout_timer_timeout);
  tween_ = add_child(std::make_unique<engine::Tween>("tween"));
}

float Toast::hidden_x() const {
  return -(get_combined_minimum_size().x + HIDE_MARGIN);
}

void Toast::set_container_x(float x) {
  container_->set_offset(engine::ui::SIDE_LEFT, x);
  container_->set_offset(engine::ui::SIDE_RIGHT, x);
}

void Toast::set_alpha(float alpha) {
  modulate.a = alpha;
}

void Toast::_ready() {
  start_minimum_size_ = custom_minimum_size;
  label_->set_text(text);
  if (type == TYPE_ERROR) color_rect_->color = ERROR_COLOR;
  fit_size();

  using engine::Ease;
  using engine::Trans;
  set_container_x(hidden_x());
  set_alpha(0.0f);
  tween_
      ->tween_value<float>([this](float x) { set_container_x(x); }, hidden_x(), 0.0f, position_anim_duration)
      .set_trans(Trans::CUBIC)
      .set_ease(Ease::IN_OUT);
  tween_->parallel()
      .tween_value<float>([this](float a) { set_alpha(a); }, 0.0f, 1.0f, phade_anim_duration)
      .set_trans(Trans::CUBIC)
      .set_ease(Ease::IN_OUT);
  tween_->play();
  timeout_timer_->start(timeout);
}

void Toast::_on_timeout_timer_timeout() {
  if (!mark_for_destroy) destroy();
}

void Toast::destroy() {
  if (mark_for_destroy) return;
  mark_for_destroy = true;
  timeout_timer_->stop();
  tween_->stop();
  tween_->clear();

  using engine::Ease;
  using engine::Trans;
  tween_->tween_value<float>([this](float x) { set_container_x(x); }, 0.0f, hidden_x(), LEAVE_SLIDE)
      .set_trans(Trans::CUBIC)
      .set_ease(Ease::IN_OUT);
  tween_->parallel()
      .tween_value<float>([this](float a) { set_alpha(a); }, 1.0f, LEAVE_ALPHA, LEAVE_FADE)
      .set_trans(Trans::CUBIC)
      .set_ease(Ease::IN_OUT);
  // Gone while still half faded.
  tween_->parallel().tween_callback([this] { queue_free(); }).set_delay(LEAVE_SLIDE);
  tween_->play();
}

void Toast::set_text(const std::string& value) {
  text = value;
  label_->set_text(value);
  fit_size();
}

void Toast::fit_size() {
  const std::shared_ptr<const engine::FontStack>& font = label_->get_theme_font();
  const engine::Vec2 measured =
      font ? engine::measure_text(*font, text, MAX_WIDTH - TEXT_PADDING) : engine::Vec2{};
  custom_minimum_size = {std::max(start_minimum_size_.x, measured.x + TEXT_PADDING),
                         std::max(start_minimum_size_.y, measured.y)};
}

}  // namespace game
