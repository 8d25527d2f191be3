/*
 * Builds a framed slot with three named children and switches it between a filled and an empty
 * look. The label and the gauge are looked up by name on each call, so that a slot that has lost
 * one simply skips it. The icon must stay: show_filled and show_empty use it without a check. The
 * frame's texture is held beside its path and drawn by _draw over the whole control.
 */
#include "src/components/hud_slot/hud_slot.h"

#include <cassert>

#include "engine/core/scene_registry.h"
#include "engine/render/texture_store.h"
#include "engine/ui/painter.h"
#include "src/core/ui_fonts.h"

namespace game {

namespace {

const engine::SceneRegistration kHudSlotScene{HudSlot::SCENE, [] { return std::make_unique<HudSlot>(); }};

constexpr engine::Vec2 ICON_SIZE{16.0f, 16.0f};
// Darkens the part of the icon still cooling down.
constexpr engine::Color COOLDOWN_SHADE = engine::Color::rgba8(0x0e, 0x0a, 0x16, 0xb4);
constexpr engine::Color TIME_LEFT_COLOR = engine::Color::rgba8(0x46, 0xb8, 0xa6);
constexpr engine::Color TIME_GONE_COLOR = engine::Color::rgba8(0x0e, 0x0a, 0x16, 0xc8);
constexpr engine::Color LEVEL_COLOR = engine::Color::rgba8(0xf6, 0xd6, 0x4c);

}  // namespace

HudSlot::HudSlot(std::string name) : engine::ui::Control(std::move(name)) {
  using namespace engine::ui;
  mouse_filter = MouseFilter::IGNORE;
  // A frame keeps its size whatever the bar around it, standing on the bar's floor.
  size_flags_horizontal = SIZE_SHRINK_CENTER;
  size_flags_vertical = SIZE_SHRINK_END;
  // Centres the icon: (22 - 16) / 2 leaves 3 pixels on each side.
  const engine::Vec2 inset = (SIZE - ICON_SIZE) * 0.5f;

  auto* icon = add_child(std::make_unique<TextureRect>("texture_rect"));
  icon->stretch_mode = TextureRect::StretchMode::KEEP_ASPECT_CENTERED;
  icon->expand = true;
  icon->mouse_filter = MouseFilter::IGNORE;
  icon->set_position(inset);
  icon->set_size(ICON_SIZE);

  auto* cooldown = add_child(std::make_unique<TextureProgressBar>("cooldown"));
  cooldown->fill_mode = TextureProgressBar::Fill::CLOCKWISE;
  // A clear under-tint leaves the icon as it is wherever the shade has already gone.
  cooldown->tint_under = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  cooldown->tint_progress = COOLDOWN_SHADE;
  cooldown->expand = true;
  cooldown->set_position(inset);
  cooldown->set_size(ICON_SIZE);

  // The level in the lower right corner, over the frame's edge.
  auto* label = add_child(std::make_unique<Label>("label"));
  label->horizontal_alignment = engine::TextAlign::RIGHT;
  label->vertical_alignment = VerticalAlign::BOTTOM;
  label->add_font_override(ui_font(UiFontSize::SMALL, "en"));
  label->add_color_override("font_color", LEVEL_COLOR);
  label->set_anchors_preset(LayoutPreset::FULL_RECT);
  // The two offsets push the text 1 pixel right of the frame and 3 below it.
  label->set_offset(SIDE_RIGHT, 1.0f);
  label->set_offset(SIDE_BOTTOM, 3.0f);

  set_frame(FRAME);
  set_size(SIZE);
}

engine::ui::TextureRect* HudSlot::get_texture_rect() const {
  return get_node_as<engine::ui::TextureRect>("texture_rect");
}
engine::ui::Label* HudSlot::get_label() const {
  return get_node_as<engine::ui::Label>("label");
}
engine::ui::TextureProgressBar* HudSlot::get_cooldown() const {
  return get_node_as<engine::ui::TextureProgressBar>("cooldown");
}

void HudSlot::set_progress(double value, double max_value) {
  if (auto* cooldown = get_cooldown()) {
    cooldown->set_value(value);
    cooldown->set_max(max_value);
  }
}

void HudSlot::set_frame(const std::string& path) {
  // Naming the frame already in use costs no lookup in the texture store, so callers may repeat it
  // freely.
  if (path == frame_path_) return;
  frame_path_ = path;
  frame_ = engine::TextureStore::instance().get(path);
}

void HudSlot::show_filled(const std::string& icon, const std::string& level_text) {
  auto* picture = get_texture_rect();
  picture->texture = engine::TextureRegion::whole(engine::TextureStore::instance().get(icon));
  picture->show();
  if (auto* label = get_label()) {
    label->set_text(level_text);
    label->show();
  }
  if (auto* cooldown = get_cooldown()) cooldown->show();
  // Takes off the tint that show_empty left; without this a refilled slot would keep the empty
  // look.
  modulate = engine::Color{};
}

// The tint lies on the whole control, so with the children hidden it colours the bare frame.
void HudSlot::show_empty(engine::Color empty_color) {
  get_texture_rect()->hide();
  if (auto* label = get_label()) label->hide();
  if (auto* cooldown = get_cooldown()) cooldown->hide();
  modulate = empty_color;
}

// Needs a slot that still has its gauge, since the pointer is used directly after the assert. It
// restyles the one gauge for good: nothing here turns it back into a cooldown shade.
void HudSlot::use_time_left_gauge() {
  engine::ui::TextureProgressBar* gauge = get_cooldown();
  assert(gauge && "only an item slot gives its gauge away");
  gauge->fill_mode = engine::ui::TextureProgressBar::Fill::LEFT_TO_RIGHT;
  gauge->tint_under = TIME_GONE_COLOR;
  gauge->tint_progress = TIME_LEFT_COLOR;
  const engine::Vec2 inset = (SIZE - ICON_SIZE) * 0.5f;
  // With an inset of 3 the strip starts at y = 3 + 16 - 2 = 17 and ends at 19, level with the
  // icon's lower edge.
  gauge->set_position({inset.x, inset.y + ICON_SIZE.y - 2.0f});
  gauge->set_size({ICON_SIZE.x, 2.0f});
}

void HudSlot::_draw(engine::Canvas& canvas) {
  // Without a texture nothing is drawn, and the children stand without a frame.
  if (!frame_) return;
  engine::ui::Painter painter(canvas, *this);
  painter.texture(*frame_, {{}, get_size()}, {{}, frame_->get_size()});
}

}  // namespace game
