/*
 * Stacks a background, a picture, two labels and a focus frame into one button and derives its
 * minimum size from them. `_ready` copies the public fields into the children; after that only
 * `text` is read again, in `_process`, so later changes to the caption, icon or colours don't
 * reach the children.
 */
#include "src/components/buttons/plain_button.h"

#include <algorithm>

#include "engine/core/scene_registry.h"
#include "engine/render/texture_store.h"
#include "engine/ui/style_box_texture.h"
#include "src/components/buttons/focus_look.h"

namespace game {

namespace {

const engine::SceneRegistration kScene{PlainButton::SCENE, [] { return std::make_unique<PlainButton>(); }};

constexpr float PADDING = 4.0f;

}  // namespace

PlainButton::PlainButton(std::string name) : engine::ui::BaseButton(std::move(name)) {
  using namespace engine::ui;
  // Keeps `_process` running while the tree is paused, so the text and its fading stay current.
  set_process_mode(engine::ProcessMode::ALWAYS);
  bg_ = add_child(std::make_unique<ColorRect>("bg"));
  bg_->mouse_filter = MouseFilter::IGNORE;
  bg_->set_anchors_preset(LayoutPreset::FULL_RECT);
  texture_rect_ = add_child(std::make_unique<TextureRect>("texture_rect"));
  texture_rect_->mouse_filter = MouseFilter::IGNORE;
  texture_rect_->expand = true;
  texture_rect_->stretch_mode = TextureRect::StretchMode::KEEP_CENTERED;
  texture_rect_->set_anchors_preset(LayoutPreset::FULL_RECT);
  label_ = add_child(std::make_unique<Label>("label"));
  label_->horizontal_alignment = engine::TextAlign::CENTER;
  label_->vertical_alignment = VerticalAlign::TOP;
  label_->set_anchors_preset(LayoutPreset::FULL_RECT);
  text_label_ = add_child(std::make_unique<Label>("text_label"));
  text_label_->horizontal_alignment = engine::TextAlign::CENTER;
  text_label_->vertical_alignment = VerticalAlign::CENTER;
  text_label_->set_anchors_preset(LayoutPreset::FULL_RECT);
  // Added last, because the frame lies above only what the button already holds.
  selected_ = focus_look::add_frame(*this);
  selected_->set_anchors_preset(LayoutPreset::FULL_RECT);
}

// The labels sit one above the other with the picture behind them, so the width is the widest of
// the three and the height is the labels' sum or the picture's. A 30 by 8 caption, a 20 by 8 text
// and a 16 by 24 picture need 30 by 24, and with 4 of padding on each side 38 by 32. A missing
// picture counts as zero.
engine::Vec2 PlainButton::get_minimum_size() const {
  const engine::Vec2 caption = label_->get_combined_minimum_size();
  const engine::Vec2 own = text_label_->get_combined_minimum_size();
  const engine::Vec2 picture = texture_rect_->texture ? texture_rect_->texture.get_size() : engine::Vec2{};
  return {std::max({caption.x, own.x, picture.x}) + 2.0f * PADDING,
          std::max(caption.y + own.y, picture.y) + 2.0f * PADDING};
}

void PlainButton::_ready() {
  if (!label.empty()) label_->set_text(label);
  if (!text.empty()) text_label_->set_text(text);
  if (icon) texture_rect_->texture = icon;
  bg_->color = background;
  label_->add_color_override("font_color", label_color);
  text_label_->add_color_override("font_color", label_color);
}

void PlainButton::_process(double /*delta*/) {
  text_label_->set_text(text);
  // Only this label fades; the caption, picture and background keep their look while disabled.
  text_label_->modulate.a = is_disabled() ? 0.2f : 1.0f;
}

void PlainButton::_focus_entered() {
  selected_->show();
}

void PlainButton::_focus_exited() {
  // The override replaces the base handler, so the base's own work on a lost focus has to be
  // called for.
  engine::ui::BaseButton::_focus_exited();
  selected_->hide();
}

}  // namespace game
