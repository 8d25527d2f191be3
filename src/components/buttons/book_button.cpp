/*
 * Implements a textured button whose colours follow hover, disabled and toggle state every frame,
 * while two tweens move the press overlay and the focus frame. Input passes _gui_input, which
 * holds back presses on a toggle that is on, then the base class, whose button_down and button_up
 * signals start the press animations. A new text or font leads to fit_size, which sets the minimum
 * size; a resize stores a new resting place for the frame and rebuilds the pulse around it.
 */
#include "src/components/buttons/book_button.h"

#include <algorithm>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/render/texture_store.h"
#include "engine/text/text_layout.h"
#include "engine/ui/style_box_texture.h"
#include "src/components/buttons/focus_look.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/sfx.h"

namespace game {

namespace {

const engine::SceneRegistration kBookButtonScene{BookButton::SCENE,
                                                 [] { return std::make_unique<BookButton>(); }};

constexpr int PATCH = 3;
constexpr float TEXT_PADDING = 10.0f;
constexpr engine::Vec2 LAYOUT_SIZE{16.0f, 20.0f};
constexpr engine::Vec2 PULSE_GROWTH{4.0f, 4.0f};
constexpr double PULSE_START = 0.3;
constexpr double PULSE_TIME = 0.3;
constexpr double PRESS_FADE = 0.09;
constexpr double PRESS_SCALE = 0.15;

engine::ui::Panel* framed_panel(engine::Node& parent, const char* name, const char* picture) {
  auto* panel = parent.add_child(std::make_unique<engine::ui::Panel>(name));
  // The panel only decorates: ignoring the mouse leaves hover and clicks to the button beneath the
  // pointer.
  panel->mouse_filter = engine::ui::MouseFilter::IGNORE;
  panel->add_stylebox_override("panel", std::make_shared<engine::ui::StyleBoxTexture>(
                                            engine::TextureStore::instance().get(picture), PATCH));
  return panel;
}

void set_alpha(engine::CanvasItem& item, float alpha) {
  item.modulate.a = alpha;
}

}  // namespace

BookButton::BookButton(std::string name) : BookButton(std::move(name), BG, PRESSED) {}

BookButton::BookButton(std::string name, const char* bg, const char* pressed)
    : engine::ui::BaseButton(std::move(name)) {
  using namespace engine::ui;
  // Screens that pause the game are made of these.
  set_process_mode(engine::ProcessMode::ALWAYS);
  custom_minimum_size = LAYOUT_SIZE;

  bg_ = framed_panel(*this, "bg", bg);
  bg_->set_anchors_preset(LayoutPreset::FULL_RECT);
  bg_pressed_ = framed_panel(*this, "bg_pressed", pressed);
  bg_pressed_->set_anchors_preset(LayoutPreset::FULL_RECT);
  fg_ = add_child(std::make_unique<TextureRect>("fg"));
  fg_->mouse_filter = MouseFilter::IGNORE;
  fg_->expand = true;
  fg_->stretch_mode = TextureRect::StretchMode::KEEP_CENTERED;
  fg_->set_anchors_preset(LayoutPreset::FULL_RECT);
  label_ = add_child(std::make_unique<Label>("label"));
  label_->horizontal_alignment = engine::TextAlign::CENTER;
  label_->vertical_alignment = VerticalAlign::CENTER;
  label_->set_anchors_preset(LayoutPreset::FULL_RECT);
  selected_ = focus_look::add_frame(*this);
  selected_tween_ = add_child(std::make_unique<engine::Tween>("selected_tween"));
  pressed_tween_ = add_child(std::make_unique<engine::Tween>("pressed_tween"));

  // The press animations hang on the base class's signals, so mouse and keyboard presses share
  // them.
  button_down.connect(this, &BookButton::_on_button_down);
  button_up.connect(this, &BookButton::_on_button_up);
}

engine::Color BookButton::darker(engine::Color color, float shift) {
  // Channels are not clamped, so a shift larger than a channel gives a negative value; alpha is
  // kept.
  return {color.r - shift, color.g - shift, color.b - shift, color.a};
}

void BookButton::_ready() {
  set_label_color(label_color_);
  set_bg_color(bg_color_);
  refresh_text();
  // The frame is put at rest before the pulse is built; both take their numbers from
  // selected_sizes.
  rest_selected();
  build_pulse();
  // Without services the button still works, but its text does not follow later settings changes.
  if (Services::current()) {
    global().settings_changed.connect(this,
                                      [this](const std::string&, const std::string&) { refresh_text(); });
  }
  update_look();
}

void BookButton::set_text_label(std::string key) {
  text_label_ = std::move(key);
  refresh_text();
}

void BookButton::refresh_text() {
  // The key is stored, not its translation, so the same call can translate it again after a
  // language change.
  label_->set_text(text_label_.empty() ? std::string() : engine::tr(text_label_));
  // Out of the tree there is no font to measure with, and the layout may still be
  // setting the size that counts as the initial one.
  if (is_inside_tree()) fit_size();
}

void BookButton::fit_size() {
  // Taken once, because the lines below overwrite custom_minimum_size. Measured anew each time, a
  // long text would widen the button for good.
  if (!initial_min_size_taken_) {
    initial_min_size = custom_minimum_size;
    initial_min_size_taken_ = true;
  }
  const std::shared_ptr<const engine::FontStack>& font = label_->get_theme_font();
  measured_font_ = font;
  const engine::Vec2 text =
      font && !label_->get_text().empty() ? engine::measure_text(*font, label_->get_text()) : engine::Vec2{};
  // With an initial width of 16, a text 40 wide gives max(16, 50) = 50, and a later text 3 wide
  // gives max(16, 13) = 16, so the button can shrink back.
  custom_minimum_size = {std::max(initial_min_size.x, text.x + TEXT_PADDING),
                         std::max(initial_min_size.y, text.y)};
}

void BookButton::set_icon_texture(std::shared_ptr<const engine::Texture> texture) {
  fg_->texture = engine::TextureRegion::whole(std::move(texture));
}

void BookButton::set_bg_texture(std::shared_ptr<const engine::Texture> texture) {
  bg_->add_stylebox_override("panel",
                             std::make_shared<engine::ui::StyleBoxTexture>(std::move(texture), PATCH));
  // Puts back the plain colour; hover and disabled shading return with the next update_look.
  bg_->modulate = bg_color_;
}

void BookButton::set_bg_color(engine::Color color) {
  bg_color_ = color;
  // The overlay starts transparent. For a toggle that is on and not being pressed, the update_look
  // call below makes it visible again.
  bg_pressed_->modulate = darker(color, pressed_shift_color).with_alpha(0.0f);
  bg_->modulate = color;
  update_look();
}

void BookButton::set_label_color(engine::Color color) {
  label_color_ = color;
  label_->add_color_override("font_color", color);
}

void BookButton::update_look() {
  const bool off = is_disabled();
  set_alpha(*label_, off ? 0.2f : 1.0f);
  set_alpha(*fg_, off ? 0.3f : 1.0f);
  const engine::Color shade = mouse_hover ? darker(bg_color_, hover_shift_color) : bg_color_;
  bg_->modulate = shade.with_alpha(off ? 0.7f : 1.0f);
  // While `pressing` is set the tween owns the overlay's alpha, and writing it here each frame
  // would cancel the fade. A plain button leaves that alpha to the tweens altogether.
  if (toggle_mode && !pressing) set_alpha(*bg_pressed_, is_pressed() ? 1.0f : 0.0f);
}

void BookButton::_process(double /*delta*/) {
  // A language switch may give the screen its new font after the new text.
  if (label_->get_theme_font() != measured_font_) fit_size();
  update_look();
}

void BookButton::_gui_input(const engine::ui::UiEvent& event) {
  using engine::ui::UiAction;
  using engine::ui::UiEvent;
  // A toggle that is on stays on: the press is void, silent and still.
  const bool press =
      event.is_left_press() || ((event.type == UiEvent::Type::KEY || event.type == UiEvent::Type::ACTION) &&
                                event.is_action_pressed(UiAction::ACCEPT));
  // The base class does not see this press, so no button_down follows; listeners get pressed_again
  // instead.
  if (toggle_mode && is_pressed() && press) {
    accept_event();
    pressed_again.emit();
    return;
  }
  engine::ui::BaseButton::_gui_input(event);
}

void BookButton::_on_button_down() {
  // `pressing` stays false here, which makes the matching button_up do nothing to the overlay.
  if (is_disabled() || (toggle_mode && is_pressed())) return;
  pressing = true;
  if (Services::current()) sfx().add_button_pressed();
  // Scaling from the middle needs the centre of the present size, so the pivot is set again at
  // every press.
  bg_pressed_->pivot_offset = get_size() * 0.5f;
  // Clearing as well as stopping keeps a quick second press from adding its steps behind the old
  // ones.
  pressed_tween_->stop();
  pressed_tween_->clear();
  // Fade and growth run together: the overlay is opaque after 0.09 s and reaches full size from
  // half size after 0.15 s.
  pressed_tween_->tween_value<float>([this](float a) { set_alpha(*bg_pressed_, a); }, 0.0f, 1.0f, PRESS_FADE);
  pressed_tween_->parallel().tween_value<float>(
      [this](float s) {
        bg_pressed_->scale = {s, s};
      },
      0.5f, 1.0f, PRESS_SCALE);
  pressed_tween_->play();
}

void BookButton::_on_button_up() {
  // A toggle that is now on keeps its overlay; dropping `pressing` hands the alpha to update_look,
  // which holds it at 1.
  if (toggle_mode && is_pressed()) {
    pressing = false;
    return;
  }
  // A release without an accepted press, such as one begun while disabled, must not flash the
  // overlay.
  if (!pressing) return;
  pressed_tween_->stop();
  pressed_tween_->clear();
  // The delay equals the press fade, so even a very short click leaves the overlay up for a moment
  // before it fades.
  pressed_tween_->tween_value<float>([this](float a) { set_alpha(*bg_pressed_, a); }, 1.0f, 0.0f, PRESS_FADE)
      .set_delay(PRESS_FADE);
  pressed_tween_->play();
  pressing = false;
}

void BookButton::rest_selected() {
  selected_->set_position(selected_sizes.position);
  selected_->set_size(selected_sizes.size);
}

void BookButton::build_pulse() {
  using engine::Ease;
  using engine::Trans;
  // The steps below capture these numbers by value, so a later change to selected_sizes does not
  // reach them; _resized has to call build_pulse again.
  const SelectedSizes rest = selected_sizes;
  const bool running = selected_tween_->is_running();
  selected_tween_->stop();
  selected_tween_->clear();
  const auto place = [this](engine::Vec2 position, engine::Vec2 size) {
    selected_->set_position(position);
    selected_->set_size(size);
  };
  // Moving back by half the growth keeps the frame centred: from position (0, 0) and size (20, 24)
  // it grows to (-2, -2) and (24, 28).
  const engine::Vec2 grown_position = rest.position - PULSE_GROWTH * 0.5f;
  const engine::Vec2 grown_size = rest.size + PULSE_GROWTH;
  // One round lasts 0.9 s: a wait of 0.3 s, then 0.3 s out and 0.3 s back.
  selected_tween_->tween_interval(PULSE_START);
  selected_tween_
      ->tween_value<float>(
          [=](float t) { place(rest.position.lerp(grown_position, t), rest.size.lerp(grown_size, t)); }, 0.0f,
          1.0f, PULSE_TIME)
      .set_trans(Trans::ELASTIC)
      .set_ease(Ease::IN_OUT);
  selected_tween_
      ->tween_value<float>(
          [=](float t) { place(grown_position.lerp(rest.position, t), grown_size.lerp(rest.size, t)); }, 0.0f,
          1.0f, PULSE_TIME)
      .set_trans(Trans::ELASTIC)
      .set_ease(Ease::IN_OUT);
  // The pulse repeats while the focus stays.
  selected_tween_->set_loops(0);
  // Only a pulse that was already moving is restarted, so a button without focus just has its
  // steps ready.
  if (running) selected_tween_->play();
}

void BookButton::_focus_entered() {
  selected_->show();
  rest_selected();
  // Stopping without clearing keeps the steps from build_pulse, so play can run them again at each
  // focus.
  selected_tween_->stop();
  selected_tween_->play();
}

void BookButton::_focus_exited() {
  engine::ui::BaseButton::_focus_exited();
  selected_tween_->stop();
  // The pulse may have been cut off while grown; without this the hidden frame would keep that
  // size.
  rest_selected();
  selected_->hide();
}

void BookButton::_mouse_entered() {
  mouse_hover = true;
}

void BookButton::_mouse_exited() {
  mouse_hover = false;
}

void BookButton::_visibility_changed() {
  engine::ui::BaseButton::_visibility_changed();
  // A button hidden under the pointer may get no exit event, and would otherwise come back still
  // darkened.
  if (!visible) mouse_hover = false;
}

void BookButton::_resized() {
  // Mid-pulse the frame is off its rest: the old resting place stays.
  const bool pulsing = selected_tween_->is_running();
  // This must come before the two calls below, which read it. The frame's resting size is the
  // button's full size.
  selected_sizes = {get_size(), pulsing ? selected_sizes.position : selected_->get_position()};
  // The pulse starts over from the new rest (a button focused before its first layout
  // would otherwise show a speck of a frame until the pulse moves it).
  rest_selected();
  build_pulse();
}

}  // namespace game
