/*
 * Builds one row of the stats tab, with the name taking the spare width and the value and button
 * kept at its right end. The row holds no number itself: set_value turns what it is given into
 * text, and the button is handed out for others to connect.
 */
#include "src/popup/upgrade_popup/attribute_row.h"

#include <algorithm>
#include <cctype>

#include "engine/i18n/translation.h"
#include "engine/render/texture_store.h"
#include "src/classes/formatter.h"

namespace game {

namespace {

constexpr engine::Vec2 ATTRIBUTE_ROW_BUTTON_SIZE{22.0f, 16.0f};
constexpr float VALUE_WIDTH = 26.0f;
constexpr const char* BUY_ICON = "assets/ui/hud/icon_upgrade.png";

std::string upper(std::string text) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

}  // namespace

// The base is initialised first, so the node's name is built before attribute is moved from.
AttributeRow::AttributeRow(std::string attribute)
    : engine::ui::HBoxContainer("row_" + attribute), attribute_(std::move(attribute)) {
  using namespace engine::ui;
  mouse_filter = MouseFilter::IGNORE;
  name_ = add_child(std::make_unique<Label>("name"));
  name_->size_flags_horizontal = SIZE_EXPAND_FILL;
  name_->vertical_alignment = VerticalAlign::CENTER;
  auto* action = add_child(std::make_unique<HBoxContainer>("action"));
  action->mouse_filter = MouseFilter::IGNORE;
  action->add_constant_override("separation", 3);
  value_ = action->add_child(std::make_unique<Label>("value"));
  // A minimum width with right alignment keeps short numbers lined up from row to row.
  value_->custom_minimum_size = {VALUE_WIDTH, 0.0f};
  value_->horizontal_alignment = engine::TextAlign::RIGHT;
  value_->vertical_alignment = VerticalAlign::CENTER;
  button_ = action->add_child(std::make_unique<BookButton>("button"));
  button_->custom_minimum_size = ATTRIBUTE_ROW_BUTTON_SIZE;
  button_->set_icon_texture(engine::TextureStore::instance().get(BUY_ICON));
  refresh_text();
}

void AttributeRow::set_value(double value) {
  value_->set_text(Formatter::number_text(value));
}

void AttributeRow::refresh_text() {
  name_->set_text(engine::tr(upper(attribute_)));
}

}  // namespace game
