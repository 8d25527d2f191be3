/*
 * Assembles the chest screen and keeps pointers to the parts the popup moves, shows or fills.
 * Children are added back to front: backdrop, chest, window and reward panel, and inside the
 * window the frame, the reel and the marker. The reel is placed so that y 0 in row_container is
 * the middle cell, which the popup relies on when it looks for the winner. The nodes belong to the
 * screen, so the pointers are good only as long as it lives.
 */
#include "src/popup/chest_popup/chest_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_sheet.h"
#include "engine/render/texture_store.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/texture_rect.h"
#include "src/classes/data_record.h"
#include "src/core/ui_fonts.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr engine::Color NAME_COLOR = engine::Color::rgba8(0xf6, 0xd6, 0x4c);
// The game under the screen stays in sight, darkened.
constexpr engine::Color BACKDROP_COLOR = engine::Color::rgba8(0x0e, 0x0a, 0x16, 0x90);
// The neighbours of the middle icon show dimmed at the window's ends.
constexpr engine::Color PEEK_SHADE = engine::Color::rgba8(0x22, 0x1a, 0x30, 0xa0);
// How much of the icons above and below the middle one the window shows.
constexpr float PEEK = 10.0f;
// Room for the panel frame around the window.
constexpr float FRAME = 6.0f;
// Below the chest, clear of its shadow.
constexpr float REWARD_GAP = 6.0f;
constexpr float REWARD_WIDTH = 250.0f;
// Share of a wide screen the reward may span: a long description (or the taller lines
// of the wide font) takes fewer lines and keeps clear of the bars below.
constexpr float REWARD_SHARE = 0.8f;
constexpr const char* MARKER_FRAME = "assets/ui/focus.png";

// Anchors `control` at the middle of its parent; it grows from there as asked.
void anchor_middle(Control& control, GrowDirection grow_h, GrowDirection grow_v) {
  // Four anchors on one point leave a box of no size at the centre; the grow directions then
  // decide which way its minimum size spreads.
  for (Side side : {SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM}) control.set_anchor(side, 0.5f);
  control.grow_horizontal = grow_h;
  control.grow_vertical = grow_v;
}

// Adds a child that lets the mouse through and returns it with its own type, still owned by the
// parent.
template <class T>
T* quiet(Control& parent, std::unique_ptr<T> child) {
  T* made = parent.add_child(std::move(child));
  made->mouse_filter = MouseFilter::IGNORE;
  return made;
}

}  // namespace

ChestLayout::ChestLayout(Control& screen) {
  auto* backdrop = screen.add_child(std::make_unique<ColorRect>("backdrop", BACKDROP_COLOR));
  backdrop->set_anchors_preset(LayoutPreset::FULL_RECT);

  // In the middle of the visible area, whatever its shape.
  chest_container = quiet(screen, std::make_unique<Control>("chest_container"));
  anchor_middle(*chest_container, GrowDirection::BOTH, GrowDirection::BOTH);
  chest_sprite = chest_container->add_child(std::make_unique<engine::AnimatedSprite>("chest_sprite"));
  engine::SpriteSheet::load(CHEST_SHEET)->apply(*chest_sprite);

  slot_container = quiet(screen, std::make_unique<Control>("slot_container"));
  // Growing right and down puts the window's top left corner on the anchor, so a position set on
  // it is that of the corner, not of its middle.
  anchor_middle(*slot_container, GrowDirection::END, GrowDirection::END);
  slot_container->custom_minimum_size = {ICON_SIZE, ICON_SIZE};
  slot_container->hide();
  auto* frame = quiet(*slot_container, std::make_unique<Panel>("frame"));
  // The frame is 40 + 2 * 6 = 52 across and 40 + 2 * (6 + 10) = 72 down, starting 6 left of the
  // cell and 16 above it.
  frame->set_rect({{-FRAME, -FRAME - PEEK}, {ICON_SIZE + 2 * FRAME, ICON_SIZE + 2 * (FRAME + PEEK)}});
  row = quiet(*slot_container, std::make_unique<Control>("row"));
  row->clip_contents = true;
  // The clipped strip is 60 tall: the cell's 40 and 10 of a neighbour at each end.
  row->set_rect({{0.0f, -PEEK}, {ICON_SIZE, ICON_SIZE + 2 * PEEK}});
  row->hide();
  row_container = quiet(*row, std::make_unique<Control>("row_container"));
  // Undoes the strip's own shift of -10, so an icon at y 0 in row_container fills the middle cell
  // exactly.
  row_container->set_position({0.0f, PEEK});
  // The shades cover 0 to 10 and 50 to 60 of the strip and leave 10 to 50 clear. They are added
  // after row_container so that they draw over the icons.
  for (float y : {0.0f, ICON_SIZE + PEEK}) {
    auto* shade = quiet(*row, std::make_unique<ColorRect>("shade", PEEK_SHADE));
    shade->set_rect({{0.0f, y}, {ICON_SIZE, PEEK}});
  }
  auto* marker = quiet(*slot_container, std::make_unique<Panel>("marker"));
  marker->add_stylebox_override("panel", std::make_shared<StyleBoxTexture>(
                                             engine::TextureStore::instance().get(MARKER_FRAME), 4, 0.0f));
  marker->set_rect({{-2.0f, -2.0f}, {ICON_SIZE + 4.0f, ICON_SIZE + 4.0f}});

  reward = quiet(screen, std::make_unique<PanelContainer>("reward"));
  anchor_middle(*reward, GrowDirection::BOTH, GrowDirection::END);
  // These replace the centre anchors at the sides with 0.1 and 0.9 of the width: 384 on a screen
  // 480 wide. On one narrower than 312.5 the minimum width of 250 is the larger and takes over.
  reward->set_anchor(SIDE_LEFT, 0.5f - REWARD_SHARE / 2.0f);
  reward->set_anchor(SIDE_RIGHT, 0.5f + REWARD_SHARE / 2.0f);
  reward->custom_minimum_size = {REWARD_WIDTH, 0.0f};
  // Equal top and bottom offsets give the panel no height of its own; it grows down from there as
  // far as its lines need.
  reward->set_offset(SIDE_TOP, REWARD_GAP);
  reward->set_offset(SIDE_BOTTOM, REWARD_GAP);
  reward->hide();
  auto* lines = quiet(*reward, std::make_unique<VBoxContainer>("lines"));
  lines->add_constant_override("separation", 1);
  reward_kind = quiet(*lines, std::make_unique<Label>("kind"));
  reward_name = quiet(*lines, std::make_unique<Label>("name"));
  reward_name->add_color_override("font_color", NAME_COLOR);
  reward_description = quiet(*lines, std::make_unique<Label>("description"));
  reward_description->autowrap = true;
  for (Label* label : {reward_kind, reward_name, reward_description}) {
    label->horizontal_alignment = engine::TextAlign::CENTER;
  }
}

// The cell comes back without a parent: the caller owns it until it is added to the reel, and has
// to place it.
std::unique_ptr<Control> ChestLayout::make_icon(const DataRecord& record) {
  auto cell = std::make_unique<Control>("icon");
  cell->mouse_filter = MouseFilter::IGNORE;
  cell->set_size({ICON_SIZE, ICON_SIZE});
  auto* picture = quiet(*cell, std::make_unique<TextureRect>("texture_rect"));
  picture->texture = engine::TextureRegion::whole(engine::TextureStore::instance().get(record.text("icon")));
  picture->stretch_mode = TextureRect::StretchMode::SCALE;
  const engine::Vec2 natural = picture->texture.get_size();
  const float longest = std::max(natural.x, natural.y);
  // A 16-pixel icon gives floor(40 / 16) = 2 and shows at 32. A 48-pixel one gives 0, is raised to
  // 1 and reaches 4 past the cell on each side. A texture without a size keeps scale 1 instead of
  // dividing by zero.
  const float scale = longest > 0.0f ? std::max(1.0f, std::floor(ICON_SIZE / longest)) : 1.0f;
  const engine::Vec2 shown = natural * scale;
  picture->set_rect({(engine::Vec2{ICON_SIZE, ICON_SIZE} - shown) * 0.5f, shown});
  return cell;
}

void ChestLayout::show_reward(const std::string& kind, const std::string& name,
                              const std::string& description) {
  reward_kind->set_text(kind);
  // Set on each call because the labels are reused: a line hidden for one reward must come back
  // for the next.
  reward_kind->set_visible(!kind.empty());
  reward_name->set_text(name);
  reward_description->set_text(description);
  reward->show();
}

// Sets fonts only; the popup translates the texts before it passes them to show_reward.
void ChestLayout::apply_language(std::string_view language) {
  reward_kind->add_font_override(ui_font(UiFontSize::NORMAL, language));
  reward_name->add_font_override(ui_font(UiFontSize::NORMAL, language));
  reward_description->add_font_override(ui_font(UiFontSize::SMALL, language));
}

}  // namespace game
