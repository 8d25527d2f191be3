/*
 * Builds a toast from a container that holds a background and a label, and animates that container
 * inside the toast, whose own place is left to the parent column. fit_size turns the measured text
 * into the minimum size, from which hidden_y derives how far up to slide. One tween serves both
 * the entrance in _ready and the exit in destroy, which the timer or a caller starts and which
 * ends by freeing the node.
 */
#include "src/components/toast/toast.h"

#include <algorithm>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/text/text_layout.h"

namespace game {

namespace {

const engine::SceneRegistration kToastScene{Toast::SCENE, [] { return std::make_unique<Toast>(); }};

// Room beside and below the text, and how far beyond its own height the toast hides.
constexpr float TOAST_TEXT_PADDING = 10.0f;
constexpr float LINE_PADDING = 2.0f;
constexpr float HIDE_MARGIN = 4.0f;
// The container keeps this far from the screen's edges.
constexpr float SCREEN_MARGIN = 6.0f;
constexpr float TOP_MARGIN = 2.0f;
// Also the delay before the node is freed, so the 0.5 s fade is cut off at 0.3 s, with alpha at
// about 0.63 on the cubic curve.
constexpr double LEAVE_SLIDE = 0.3;
constexpr double LEAVE_FADE = 0.5;
constexpr float LEAVE_ALPHA = 0.5f;
constexpr engine::Vec2 TOAST_LAYOUT_SIZE{0.0f, 16.0f};
// Widest a toast grows before its text wraps: it fits a portrait screen, whatever the
// language's words.
constexpr float MAX_WIDTH = 250.0f;

}  // namespace

Toast::Toast(std::string name) : ToastNode(std::move(name)) {
  using namespace engine::ui;
  set_process_mode(engine::ProcessMode::ALWAYS);
  mouse_filter = MouseFilter::IGNORE;
  size_flags_horizontal = SIZE_SHRINK_CENTER;
  custom_minimum_size = TOAST_LAYOUT_SIZE;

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

  // The interval given here is only the initial `timeout`; _ready starts the timer with the value
  // the field has by then.
  timeout_timer_ = add_child(std::make_unique<engine::Timer>("timeout_timer", timeout, true));
  timeout_timer_->timeout.connect(this, &Toast::_on_timeout_timer_timeout);
  tween_ = add_child(std::make_unique<engine::Tween>("tween"));
}

std::unique_ptr<engine::ui::VBoxContainer> Toast::make_container() {
  using namespace engine::ui;
  auto made = std::make_unique<VBoxContainer>("toast_container");
  made->mouse_filter = MouseFilter::IGNORE;
  made->add_constant_override("separation", 2);
  made->set_anchors_preset(LayoutPreset::TOP_WIDE);
  made->set_offset(SIDE_LEFT, SCREEN_MARGIN);
  // The right offset counts from the right edge, hence the minus: on a screen 320 wide the column
  // runs from 6 to 314.
  made->set_offset(SIDE_RIGHT, -SCREEN_MARGIN);
  made->set_offset(SIDE_TOP, TOP_MARGIN);
  return made;
}

float Toast::hidden_y() const {
  // A minimum height of 16 gives -20, so the size must be fitted before this is asked.
  return -(get_combined_minimum_size().y + HIDE_MARGIN);
}

void Toast::set_container_y(float y) {
  // Equal top and bottom offsets move the full-rect container without changing its height.
  container_->set_offset(engine::ui::SIDE_TOP, y);
  container_->set_offset(engine::ui::SIDE_BOTTOM, y);
}

void Toast::set_alpha(float alpha) {
  modulate.a = alpha;
}

void Toast::_ready() {
  // Saved before fit_size overwrites custom_minimum_size; it is the floor for every later fit, so
  // a shorter text can shrink the toast again.
  start_minimum_size_ = custom_minimum_size;
  label_->set_text(text);
  if (type == TYPE_ERROR) color_rect_->color = ERROR_COLOR;
  fit_size();
  // The screen turned or changed size: the text wraps anew.
  if (auto* column = engine::ui::as_control(get_parent())) column->resized.connect(this, &Toast::fit_size);

  using engine::Ease;
  using engine::Trans;
  // The hidden state is set at once, so the toast does not show at its resting place before the
  // tween's first step.
  set_container_y(hidden_y());
  set_alpha(0.0f);
  tween_
      ->tween_value<float>([this](float y) { set_container_y(y); }, hidden_y(), 0.0f, position_anim_duration)
      .set_trans(Trans::CUBIC)
      .set_ease(Ease::IN_OUT);
  tween_->parallel()
      .tween_value<float>([this](float a) { set_alpha(a); }, 0.0f, 1.0f, phade_anim_duration)
      .set_trans(Trans::CUBIC)
      .set_ease(Ease::IN_OUT);
  tween_->play();
  // The time runs from the start of the entrance, so `timeout` includes the slide in.
  timeout_timer_->start(timeout);
}

void Toast::_on_timeout_timer_timeout() {
  if (!mark_for_destroy) destroy();
}

void Toast::destroy() {
  // The exit starts once; a second call would restart the slide and put off the freeing.
  if (mark_for_destroy) return;
  mark_for_destroy = true;
  timeout_timer_->stop();
  // An entrance still under way is dropped first, because its steps are in the same tween and
  // would drive the same offsets and alpha as the exit.
  tween_->stop();
  tween_->clear();

  using engine::Ease;
  using engine::Trans;
  tween_->tween_value<float>([this](float y) { set_container_y(y); }, 0.0f, hidden_y(), LEAVE_SLIDE)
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
  const auto* column = engine::ui::as_control(get_parent());
  // The widest the text may be; wider, it wraps.
  const float width = column ? std::min(column->get_size().x, MAX_WIDTH) : MAX_WIDTH;
  // The text gets the width less its padding, 240 of 250. The floor of 1 keeps the wrap width
  // positive while the column is still narrower than the padding; its resize then fits the text
  // again.
  const float room = std::max(width - TOAST_TEXT_PADDING, 1.0f);
  const engine::Vec2 measured = font ? engine::measure_text(*font, text, room) : engine::Vec2{};
  // A text measured at 100 by 12 gives 110 by 16, since 12 + 2 is below the starting height; one
  // 26 high gives 28.
  custom_minimum_size = {std::max(start_minimum_size_.x, measured.x + TOAST_TEXT_PADDING),
                         std::max(start_minimum_size_.y, measured.y + LINE_PADDING)};
}

}  // namespace game
