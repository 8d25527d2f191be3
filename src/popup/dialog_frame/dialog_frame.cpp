/*
 * Builds the node tree of a small dialog in one call: a backdrop and a centred panel go into the
 * caller's control, and a margin and a column nest inside the panel. The title is left without
 * text, so the caller sets it through the returned pointer and adds its own rows to the column.
 */
#include "src/popup/dialog_frame/dialog_frame.h"

#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr engine::Color BACKDROP = engine::Color::rgba8(0x08, 0x04, 0x10, 0x90);
constexpr engine::Color TITLE_COLOR = engine::Color::rgba8(0xe6, 0xe2, 0xe8);

}  // namespace

DialogFrame add_dialog_frame(Control& dialog, int separation) {
  auto* backdrop = dialog.add_child(std::make_unique<ColorRect>("backdrop", BACKDROP));
  backdrop->set_anchors_preset(LayoutPreset::FULL_RECT);
  auto* center = dialog.add_child(std::make_unique<CenterContainer>("center"));
  center->set_anchors_preset(LayoutPreset::FULL_RECT);
  // This container covers the whole backdrop, so it ignores the mouse and leaves presses beside
  // the panel to the backdrop.
  center->mouse_filter = MouseFilter::IGNORE;
  auto* panel = center->add_child(std::make_unique<PanelContainer>("panel"));
  auto* margin = panel->add_child(std::make_unique<MarginContainer>("margin"));
  margin->set_margins(6, 4, 6, 6);
  auto* box = margin->add_child(std::make_unique<VBoxContainer>("box"));
  box->add_constant_override("separation", separation);
  auto* title = box->add_child(std::make_unique<Label>("title"));
  title->horizontal_alignment = engine::TextAlign::CENTER;
  title->add_color_override("font_color", TITLE_COLOR);
  // Plain pointers: the nodes belong to the tree under `dialog` and go when it goes.
  return {box, title};
}

}  // namespace game
