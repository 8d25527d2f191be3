/*
 * Makes the nodes of the upgrade screen once, in the constructor, and leaves their positions to
 * place(), which computes them by hand. A landscape screen gets two columns with the details panel
 * on the right; a portrait one stacks that panel under the rest. place() reads the container's
 * size and the minimum sizes of the buttons, so it has to run again when the screen or the button
 * texts change.
 */
#include "src/popup/upgrade_popup/upgrade_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_store.h"
#include "src/classes/global_enums.h"

namespace game {

namespace {

using namespace engine::ui;

// Inside the frame, between the columns, below the tab row.
constexpr float PADDING = 5.0f;
constexpr float PORTRAIT_PADDING = 4.0f;
constexpr float COLUMN_GAP = 6.0f;
constexpr float ROW = 20.0f;
constexpr float LINE = 16.0f;
constexpr float GRID_GAP = 4.0f;
// The body has this fixed height in portrait, where the details panel takes what is left; in
// landscape it reaches down to the price row.
constexpr float PORTRAIT_BODY = 120.0f;
constexpr float UPGRADE_LAYOUT_ICON = 10.0f;
constexpr engine::Vec2 INPUT_ICON_SIZE{24.0f, 16.0f};

// Names, texts and tab_buttons share one index, so the two tables must keep the same order.
constexpr const char* TAB_NAMES[UpgradeLayout::TAB_COUNT] = {"stats_button", "spells_button", "items_button",
                                                             "consumable_button"};
constexpr const char* TAB_TEXTS[UpgradeLayout::TAB_COUNT] = {"STATS", "SPELLS", "ITEMS", "CONSUMABLES"};

// With all anchors at 0 the offsets count from the parent's top left corner. The edges are
// floored, not the size, so neighbours that share an edge meet on the same pixel: x 10.5 and width
// 20.7 give edges at 10 and 31.
void put(Control& control, float x, float y, float width, float height) {
  for (Side side : {SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM}) control.set_anchor(side, 0.0f);
  control.set_offset(SIDE_LEFT, std::floor(x));
  control.set_offset(SIDE_TOP, std::floor(y));
  control.set_offset(SIDE_RIGHT, std::floor(x + width));
  control.set_offset(SIDE_BOTTOM, std::floor(y + height));
}

BookButton* lit(BookButton* button) {
  return button;
}

// A direct child of the container, placed by hand.
template <class T>
T* placed(Control& container, std::unique_ptr<T> child) {
  T* made = container.add_child(std::move(child));
  // Takes the child out of the container's own arrangement, which would otherwise compete with the
  // offsets set by put().
  made->top_level = true;
  return made;
}

Label* quiet_label(engine::Node& parent, const char* name) {
  auto* label = parent.add_child(std::make_unique<Label>(name));
  label->mouse_filter = MouseFilter::IGNORE;
  label->vertical_alignment = VerticalAlign::CENTER;
  return label;
}

// A scrolling area of the details panel, filling it below its title.
template <class T>
ScrollContainer* scrolled(Panel& right, const char* name, std::unique_ptr<T> content, T*& made) {
  auto* scroll = right.add_child(std::make_unique<ScrollContainer>(name));
  scroll->set_anchors_preset(LayoutPreset::FULL_RECT);
  scroll->set_offset(SIDE_LEFT, 6.0f);
  // The title label ends at 4 + LINE = 20, so the scrolling area starts 2 below it.
  scroll->set_offset(SIDE_TOP, 22.0f);
  scroll->set_offset(SIDE_RIGHT, -4.0f);
  scroll->set_offset(SIDE_BOTTOM, -5.0f);
  scroll->scroll_step = 12.0f;
  // The content is moved into the scroll area, so the caller gets its typed pointer back through
  // made.
  made = scroll->add_child(std::move(content));
  return scroll;
}

}  // namespace

UpgradeLayout::UpgradeLayout(Control& screen) {
  container = screen.add_child(std::make_unique<BookButtonContainer>("container"));
  container->set_anchors_preset(LayoutPreset::FULL_RECT);
  // Added first so that it lies behind the other controls. Its anchors follow the container, so
  // place() leaves it alone.
  frame = placed(*container, std::make_unique<Panel>("frame"));
  frame->set_anchors_preset(LayoutPreset::FULL_RECT);
  build_header();
  build_body();
  build_footer();
  build_right();
}

void UpgradeLayout::build_header() {
  for (int i = 0; i < TAB_COUNT; ++i) {
    tab_buttons[size_t(i)] = lit(placed(*container, std::make_unique<BookButton>(TAB_NAMES[i])));
    tab_buttons[size_t(i)]->set_text_label(TAB_TEXTS[i]);
  }
  close_button = lit(placed(*container, std::make_unique<BookButton>("close_button")));
  close_button->set_text_label("CLOSE");
  label_icon = placed(*container, std::make_unique<TextureRect>("label_icon"));
  label_icon->mouse_filter = MouseFilter::IGNORE;
  label_icon->stretch_mode = TextureRect::StretchMode::KEEP_CENTERED;
  label = quiet_label(*container, "label");
  // quiet_label does not set this, unlike placed(), and place() positions the label by hand.
  label->top_level = true;
}

void UpgradeLayout::build_body() {
  grid_container = placed(*container, std::make_unique<GridContainer>("grid_container"));
  grid_container->mouse_filter = MouseFilter::IGNORE;
  grid_container->add_constant_override("h_separation", int(GRID_GAP));
  grid_container->add_constant_override("v_separation", int(GRID_GAP));
  stats_container = placed(*container, std::make_unique<VBoxContainer>("stats_container"));
  stats_container->mouse_filter = MouseFilter::IGNORE;
  stats_container->add_constant_override("separation", 2);
  for (size_t i = 0; i < STATS_ATTRS.size(); ++i) {
    attribute_rows[i] =
        stats_container->add_child(std::make_unique<AttributeRow>(std::string(STATS_ATTRS[i])));
    lit(attribute_rows[i]->get_button());
  }
  spell_type_container = placed(*container, std::make_unique<HBoxContainer>("spell_type_container"));
  spell_type_container->mouse_filter = MouseFilter::IGNORE;
  spell_type_container->add_constant_override("separation", 3);
  // Label, key icon and tail stand in this order so that a line of text can run on around the
  // icon.
  spell_type_label = quiet_label(*spell_type_container, "label");
  input_icon = spell_type_container->add_child(std::make_unique<InputIcon>());
  input_icon->custom_minimum_size = INPUT_ICON_SIZE;
  spell_type_tail = quiet_label(*spell_type_container, "label_tail");
}

void UpgradeLayout::build_footer() {
  cost_container = placed(*container, std::make_unique<HBoxContainer>("cost_container"));
  cost_container->mouse_filter = MouseFilter::IGNORE;
  cost_container->add_constant_override("separation", 3);
  cost_value = quiet_label(*cost_container, "value");
  auto* icon = cost_container->add_child(std::make_unique<Control>("icon"));
  icon->mouse_filter = MouseFilter::IGNORE;
  // This plain control reserves the room in the row, and the texture inside fills it by its
  // anchors. With expand set, the picture's own size does not widen the row.
  icon->custom_minimum_size = {UPGRADE_LAYOUT_ICON, ROW};
  cost_texture = icon->add_child(std::make_unique<TextureRect>("texture"));
  cost_texture->mouse_filter = MouseFilter::IGNORE;
  cost_texture->expand = true;
  cost_texture->stretch_mode = TextureRect::StretchMode::KEEP_CENTERED;
  cost_texture->set_anchors_preset(LayoutPreset::FULL_RECT);
  action_button = lit(placed(*container, std::make_unique<BookButton>("action_button")));
  action_button->custom_minimum_size = {56.0f, ROW};
}

void UpgradeLayout::build_right() {
  right = placed(*container, std::make_unique<Panel>("right"));
  right->mouse_filter = MouseFilter::IGNORE;
  right_label = quiet_label(*right, "label");
  right_label->set_anchors_preset(LayoutPreset::TOP_WIDE);
  right_label->set_offset(SIDE_LEFT, 6.0f);
  right_label->set_offset(SIDE_TOP, 4.0f);
  right_label->set_offset(SIDE_RIGHT, -6.0f);
  right_label->set_offset(SIDE_BOTTOM, 4.0f + LINE);
  auto text = std::make_unique<Label>("label");
  text->autowrap = true;
  text->mouse_filter = MouseFilter::IGNORE;
  // The text and the rows further down get the same rectangle, so they can be read only one at a
  // time.
  details = scrolled(*right, "details", std::move(text), details_label);
  auto column = std::make_unique<VBoxContainer>("container");
  column->mouse_filter = MouseFilter::IGNORE;
  column->add_constant_override("separation", 0);
  rows = scrolled(*right, "rows", std::move(column), rows_container);
}

// Equal sides count as landscape.
bool UpgradeLayout::is_portrait() const {
  const engine::Vec2 size = container->get_size();
  return size.x < size.y;
}

// Lays the tabs out from left to right and returns the width used, gaps included. The room left is
// shared among the three gaps, within 1 to 3: tabs totalling 194 in a width of 200 get gaps of 2.
// Tabs wider than the room keep a gap of 1 and run past it, as they are not shrunk.
float UpgradeLayout::place_tabs(float x, float y, float width) {
  float total = 0.0f;
  for (const BookButton* tab : tab_buttons) total += tab->get_combined_minimum_size().x;
  // Long names (other languages) close the gaps first.
  const float gap = std::clamp((width - total) / float(TAB_COUNT - 1), 1.0f, 3.0f);
  for (BookButton* tab : tab_buttons) {
    const float w = tab->get_combined_minimum_size().x;
    put(*tab, x, y, w, ROW);
    x += w + gap;
  }
  return total + gap * float(TAB_COUNT - 1);
}

void UpgradeLayout::place() {
  const engine::Vec2 size = container->get_size();
  // Not laid out yet (hidden since it was made).
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const bool portrait = is_portrait();
  const float pad = portrait ? PORTRAIT_PADDING : PADDING;
  const float inner_w = size.x - 2.0f * pad;
  // In landscape each column gets half of what the gap leaves: 320 wide gives 310 inside and a
  // left column of 152.
  const float left_w = portrait ? inner_w : std::floor((inner_w - COLUMN_GAP) * 0.5f);
  const float close_w = close_button->get_combined_minimum_size().x;

  float y = pad;
  // Portrait gives the tabs the full width and moves the close button down to the label's line;
  // landscape keeps it at the end of the tab row. Both leave y on the label's line.
  if (portrait) {
    place_tabs(pad, y, inner_w);
    y += ROW + 4.0f;
    put(*close_button, size.x - pad - close_w, y, close_w, ROW);
  } else {
    place_tabs(pad, y, inner_w - close_w - COLUMN_GAP);
    put(*close_button, size.x - pad - close_w, y, close_w, ROW);
    y += ROW + 4.0f;
  }
  put(*label_icon, pad, y, UPGRADE_LAYOUT_ICON, ROW);
  put(*label, pad + UPGRADE_LAYOUT_ICON + 4.0f, y,
      left_w - UPGRADE_LAYOUT_ICON - 4.0f - (portrait ? close_w : 0.0f), ROW);
  const float header_y = y;
  y += ROW + 2.0f;

  // The body (grid or attributes), the spell kind line and the price row.
  const float footer_y = portrait ? y + PORTRAIT_BODY + LINE + 4.0f : size.y - pad - ROW;
  // Worked out upward from the price row. In portrait that row is at y + 140, so this line is at y
  // + 122 and the body gets exactly its 120.
  const float kind_y = footer_y - LINE - 2.0f;
  const float body_h = kind_y - 2.0f - y;
  put(*grid_container, pad, y, left_w, body_h);
  // The last column has no gap after it, so one gap is added to the width before dividing. With
  // entries of 20, say, a width of 152 gives 156 / 24, so 6 columns. At least one remains however
  // narrow the screen.
  grid_container->columns = std::max(1, int((left_w + GRID_GAP) / (ENTRY_SIZE + GRID_GAP)));
  put(*stats_container, pad, y, left_w, body_h);
  put(*spell_type_container, pad, kind_y, left_w, LINE);
  put(*cost_container, pad, footer_y, left_w * 0.5f, ROW);
  const float action_w = action_button->get_combined_minimum_size().x;
  // Set against the column's right edge, so a longer text grows to the left, toward the price.
  put(*action_button, pad + left_w - action_w, footer_y, action_w, ROW);

  if (portrait) {
    // The panel starts under the price row and takes the height that remains down to the padding.
    const float top = footer_y + ROW + 6.0f;
    put(*right, pad, top, inner_w, size.y - pad - top);
  } else {
    const float x = pad + left_w + COLUMN_GAP;
    // Starts level with the label's line, not the body, so the panel runs the full height below
    // the tabs.
    put(*right, x, header_y, size.x - pad - x, size.y - pad - header_y);
  }
}

}  // namespace game
