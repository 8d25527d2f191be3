/*
 * Runs the banner's cycle: `open` slides it in and starts the timer, the timeout slides it out,
 * and the last step of that tween hides it. Both slides share one tween and move the container
 * through `set_shift`. The text is made from the stored wave index, so a change of language can
 * rebuild it at any time.
 */
#include "src/popup/wave_completed_popup/wave_completed_popup.h"

#include "engine/core/scene_registry.h"
#include "src/classes/formatter.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/popup/pause_popup/screen_sound.h"

namespace game {

namespace {

using namespace engine::ui;

const engine::SceneRegistration kWaveCompletedPopupScene{
    WaveCompletedPopup::SCENE, [] { return std::make_unique<WaveCompletedPopup>(); }};

constexpr engine::Color WAVE_COMPLETED_TEXT_COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);
constexpr const char* WAVE_COMPLETED_OPEN_SOUND = "assets/sounds/sfx_powerup.wav";
// The rest after the slide out, before the banner hides.
constexpr double HIDE_PAUSE = 0.5;

}  // namespace

WaveCompletedPopup::WaveCompletedPopup() : Control("wave_completed_popup") {
  // It leaves on time also when a screen pauses the game meanwhile (drawn below it).
  set_process_mode(engine::ProcessMode::ALWAYS);
  set_anchors_preset(LayoutPreset::FULL_RECT);
  mouse_filter = MouseFilter::IGNORE;
  hide();

  container_ = add_child(std::make_unique<PanelContainer>("container"));
  container_->mouse_filter = MouseFilter::IGNORE;
  container_->set_anchors_preset(LayoutPreset::CENTER_TOP);
  container_->grow_horizontal = GrowDirection::BOTH;
  label_ = container_->add_child(std::make_unique<Label>("label"));
  label_->mouse_filter = MouseFilter::IGNORE;
  label_->horizontal_alignment = engine::TextAlign::CENTER;
  label_->add_color_override("font_color", WAVE_COMPLETED_TEXT_COLOR);
  set_shift(0.0f);

  tween_ = add_child(std::make_unique<engine::Tween>("tween"));
  hide_timer_ = add_child(std::make_unique<engine::Timer>("hide_timer", hide_delay, true));
  hide_timer_->timeout.connect(this, &WaveCompletedPopup::_on_hide_timer_timeout);
  sfx_open_ = add_screen_sound(*this, "sfx_open", WAVE_COMPLETED_OPEN_SOUND, 1.0f);
}

void WaveCompletedPopup::_ready() {
  // A banner on screen takes a new language at once.
  global().settings_changed.connect(this, [this](const std::string& category, const std::string& key) {
    // While the banner is hidden this only changes a label that `open` sets again.
    if (category == "general" && key == "language") show_text();
  });
}

void WaveCompletedPopup::show_text() {
  label_->set_text(Formatter::fill("WAVE_COMPLETED", engine::Value{{"wave_index", wave_index_}}));
}

// Left and right take the same offset, so the container moves without getting wider: at 480 it
// waits to the right, at 0 it rests.
void WaveCompletedPopup::set_shift(float shift) {
  shift_ = shift;
  // The resting place is the top middle; the offsets carry the slide.
  for (Side side : {SIDE_LEFT, SIDE_RIGHT}) container_->set_offset(side, shift);
  container_->set_offset(SIDE_TOP, TOP);
  container_->set_offset(SIDE_BOTTOM, TOP);
}

void WaveCompletedPopup::open(int wave_index) {
  // A wave cleared while the banner is still up starts the cycle anew. The old steps must go
  // first: a `hide` left over from the last slide out would take the new banner away.
  tween_->stop();
  tween_->clear();
  // Set before `show`, so the banner starts from the right whatever shift an interrupted cycle
  // left.
  set_shift(SLIDE);
  show();
  wave_index_ = wave_index;
  show_text();
  tween_->tween_value<float>([this](float x) { set_shift(x); }, SLIDE, 0.0f, animation_duration)
      .set_trans(engine::Trans::CUBIC)
      .set_ease(engine::Ease::IN_OUT);
  tween_->play();
  // With the defaults the banner rests at 0.4 s, starts to leave at 3.0 s, is out at 3.4 s and
  // hides at 3.9 s. The delay counts from the opening, so it includes the slide in.
  hide_timer_->start(hide_delay);
  sfx_open_->play();
}

void WaveCompletedPopup::_on_hide_timer_timeout() {
  tween_->stop();
  tween_->clear();
  tween_->tween_value<float>([this](float x) { set_shift(x); }, 0.0f, SLIDE, animation_duration)
      .set_trans(engine::Trans::CUBIC)
      .set_ease(engine::Ease::IN_OUT);
  tween_->tween_interval(HIDE_PAUSE);
  tween_->tween_callback([this] { hide(); });
  tween_->play();
}

}  // namespace game
