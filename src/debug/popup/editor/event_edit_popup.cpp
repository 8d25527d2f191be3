/*
 * Builds the window's node tree once, in the constructor: a column with an expanding content area
 * above a footer that holds the save button. The raw pointers it keeps refer to children handed
 * over to the tree, so they must not be deleted here. Key events pass through keep_keys, which
 * leaves the cancel key unaccepted.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/editor/event_edit_popup.h"

#include "engine/ui/box_container.h"
#include "engine/ui/style_box_flat.h"
#include "src/debug/popup/keep_keys.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr engine::Color EVENT_EDIT_BACKGROUND = engine::Color::rgba8(0x25, 0x25, 0x25);
constexpr engine::Color EVENT_EDIT_BORDER = engine::Color::rgba8(0x39, 0x33, 0x33);
constexpr float EVENT_EDIT_MARGIN = 4.0f;

}  // namespace

EventEditPopup::EventEditPopup() : Popup("event_edit_popup") {
  add_stylebox_override("panel",
                        std::make_shared<StyleBoxFlat>(EVENT_EDIT_BACKGROUND, EVENT_EDIT_BORDER, 1, 0, 0.0f));
  auto* layout = add_child(std::make_unique<VBoxContainer>("layout"));
  layout->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT, EVENT_EDIT_MARGIN);
  content_ = layout->add_child(std::make_unique<Control>("content"));
  // Takes all the height the footer leaves over.
  content_->size_flags_vertical = SIZE_EXPAND_FILL;
  content_->mouse_filter = MouseFilter::IGNORE;
  auto* footer = layout->add_child(std::make_unique<HBoxContainer>("footer"));
  footer->alignment = BoxContainer::Alignment::END;
  save_button_ = footer->add_child(std::make_unique<Button>("save_button", "save"));
}

void EventEditPopup::_gui_input(const UiEvent& event) {
  keep_keys(*this, event);
}

}  // namespace game

#endif
