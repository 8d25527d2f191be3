#pragma once
// The nodes of the upgrade screen and where they stand. Everything the screen reaches
// by name is a direct child of `container` (a book button container, so focus moves
// between its buttons sound), placed by hand for the container's shape: in landscape
// the tabs run along the top and the details panel takes the right half; in portrait
// the details panel goes below the grid.
//
//   container/frame                     the screen's framed background
//   container/stats_button ... consumable_button, container/close_button
//   container/label_icon, container/label            the currency header
//   container/grid_container                         entries of the spells, items and consumables tabs
//   container/stats_container/row_<attribute>        the stats tab's attribute rows
//   container/spell_type_container/{label,input_icon,label_tail}
//   container/cost_container/{value,icon/texture}    the price
//   container/action_button
//   container/right/{label,details/label,rows/container}

#include <array>

#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "src/components/buttons/book_button.h"
#include "src/components/buttons/book_button_container.h"
#include "src/components/input_controller/input_icon.h"
#include "src/popup/upgrade_popup/attribute_row.h"

namespace game {

class UpgradeLayout {
 public:
  static constexpr int TAB_COUNT = 4;
  static constexpr int ATTRIBUTE_COUNT = 6;
  // A grid entry's button; level buttons add their pips below it.
  static constexpr float ENTRY_SIZE = 30.0f;
  static constexpr float LEVEL_ENTRY_HEIGHT = 39.0f;

  // Builds the nodes under `screen`, which fills the screen.
  explicit UpgradeLayout(engine::ui::Control& screen);

  // Places everything for the container's current size.
  void place();
  bool is_portrait() const;

  BookButtonContainer* container;
  engine::ui::Panel* frame;
  // In the order of the tabs: stats, spells, items, consumables.
  std::array<BookButton*, TAB_COUNT> tab_buttons;
  BookButton* close_button;
  engine::ui::TextureRect* label_icon;
  engine::ui::Label* label;
  engine::ui::GridContainer* grid_container;
  engine::ui::VBoxContainer* stats_container;
  // In the order of STATS_ATTRS.
  std::array<AttributeRow*, ATTRIBUTE_COUNT> attribute_rows;
  engine::ui::HBoxContainer* spell_type_container;
  engine::ui::Label* spell_type_label;
  InputIcon* input_icon;
  engine::ui::Label* spell_type_tail;
  engine::ui::HBoxContainer* cost_container;
  engine::ui::Label* cost_value;
  engine::ui::TextureRect* cost_texture;
  BookButton* action_button;
  engine::ui::Panel* right;
  engine::ui::Label* right_label;
  engine::ui::ScrollContainer* details;
  engine::ui::Label* details_label;
  engine::ui::ScrollContainer* rows;
  engine::ui::VBoxContainer* rows_container;

 private:
  void build_header();
  void build_body();
  void build_footer();
  void build_right();
  // The tabs from `x` along `y`, no wider than `width`; returns their width.
  float place_tabs(float x, float y, float width);
};

}  // namespace game
