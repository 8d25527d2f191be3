/*
 * Turns one entry of the run history into the content of its button: date, difficulty and spell
 * icons in the top row, the run's figures below. texts() and top_spells() only read the entry, so
 * the words can also serve outside the button, as in the title over the charts. The constructor
 * lays out what they return, and set_width() can be called again whenever the button's width
 * changes.
 */
#include "src/screens/menu/run_line.h"

#include <algorithm>

#include "engine/i18n/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "src/classes/formatter.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"
#include "src/popup/run_charts/run_charts.h"
#include "src/screens/menu/slot_popup.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr int RUN_LINE_MARGIN = 6;
constexpr float RUN_LINE_ICON = 12.0f;

// A missing key reads as 0, and a fraction is cut off: 12.9 gives 12.
int figure(const engine::Value& entry, const char* key) {
  return int(engine::value_number(entry.value(key, engine::Value(0))));
}

// Searches by id rather than by position in the list. An unknown id gives an empty text, so the
// first line is then just the date and the spaces after it.
std::string difficulty_label(int difficulty) {
  for (const SlotPopup::Difficulty& d : SlotPopup::difficulties()) {
    if (int(d.id) == difficulty) return engine::tr(d.label);
  }
  return {};
}

}  // namespace

std::vector<std::string> RunLine::texts(const engine::Value& entry) {
  const engine::Value& date = entry.value("date", engine::Value(""));
  std::vector<std::string> lines = {
      (date.is_string() ? date.get<std::string>() : std::string()) + "  " +
          difficulty_label(figure(entry, "difficulty")),
      engine::translations().tr_format("RUN_LINE",
                                       {{"wave", std::to_string(figure(entry, "wave"))},
                                        {"time", Formatter::format_ellapsed(figure(entry, "time"))},
                                        {"kills", Formatter::format_number(figure(entry, "kills"))},
                                        {"level", std::to_string(figure(entry, "level"))}})};
  // A slower run is not the same feat: it says so.
  const int speed = int(engine::value_number(entry.value("game_speed", Settings::GAME_SPEED_MAX)));
  // An entry without a speed falls back to the maximum and so gets no extra line.
  if (speed != Settings::GAME_SPEED_MAX)
    lines.push_back(engine::translations().tr_format("RUN_SPEED", {{"speed", std::to_string(speed)}}));
  return lines;
}

std::vector<std::string> RunLine::top_spells(const engine::Value& entry) {
  std::vector<std::pair<std::string, double>> spells;
  const engine::Value& damage = entry.value("spell_damage", engine::Value::object());
  // Anything but an object counts as no damage recorded, and the run gets no icons.
  if (damage.is_object()) {
    for (const auto& [id, amount] : damage.items()) spells.emplace_back(id, engine::value_number(amount));
  }
  // Highest damage first. Being stable, the sort keeps equal amounts in the entry's order: a 5, b
  // 9, c 5 becomes b, a, c.
  std::stable_sort(spells.begin(), spells.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> ids;
  for (size_t i = 0; i < spells.size() && i < TOP_SPELLS; ++i) ids.push_back(spells[i].first);
  return ids;
}

RunLine::RunLine(const engine::Value& entry, engine::Color color, float width) : MarginContainer("run_line") {
  // This and the parts inside ignore the mouse so that a click anywhere on the line reaches the
  // button beneath.
  mouse_filter = MouseFilter::IGNORE;
  set_margins(RUN_LINE_MARGIN, 1, RUN_LINE_MARGIN, 1);
  const auto font = ui_font(UiFontSize::SMALL, settings().get_language());
  const std::vector<std::string> lines = texts(entry);
  auto* column = add_child(std::make_unique<VBoxContainer>("column"));
  column->mouse_filter = MouseFilter::IGNORE;
  column->add_constant_override("separation", 0);
  auto* top = column->add_child(std::make_unique<HBoxContainer>("top"));
  top->mouse_filter = MouseFilter::IGNORE;
  top->add_constant_override("separation", 2);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The cast gives both branches one pointer type.
    auto* label = (i == 0 ? static_cast<engine::Node*>(top) : column)
                      ->add_child(std::make_unique<Label>("line_" + std::to_string(i), lines[i]));
    label->mouse_filter = MouseFilter::IGNORE;
    label->add_font_override(font);
    label->add_color_override("font_color", color);
    // In the top row the label takes the spare width, which pushes the icons to the right end.
    label->size_flags_horizontal = SIZE_EXPAND_FILL;
  }
  for (const std::string& id : top_spells(entry)) {
    auto* icon = top->add_child(std::make_unique<TextureRect>("icon_" + id));
    icon->mouse_filter = MouseFilter::IGNORE;
    icon->expand = true;
    icon->custom_minimum_size = {RUN_LINE_ICON, RUN_LINE_ICON};
    // A spell without an icon leaves its square empty, and the others keep their places.
    if (auto texture = spell_icon(id)) icon->texture = engine::TextureRegion::whole(texture);
  }
  set_width(width);
}

void RunLine::set_width(float width) {
  // The lines under the first of a wide script take two rows rather than widen the button.
  for (const std::unique_ptr<engine::Node>& child : get_node("column")->get_children()) {
    // Only labels directly in the column are touched. The first line sits in the top row, which is
    // no label, and so stays on a single row.
    if (auto* line = dynamic_cast<Label*>(child.get())) {
      line->autowrap = true;
      // The margins on both sides come off: a button 310 wide leaves 310 - 2 * 6 = 298 for the
      // text.
      line->custom_minimum_size.x = width - 2.0f * RUN_LINE_MARGIN;
    }
  }
}

}  // namespace game
