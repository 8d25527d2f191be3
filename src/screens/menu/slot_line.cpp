/*
 * Builds the face of a save slot's button once, in the constructor, from texts worked out by the
 * static functions. The four texts of a filled slot are measured in the small font first, and
 * their sum decides between one row and two before any label is made. Nothing here listens for
 * changes, so a new language, record or width needs a new line.
 */
#include "src/screens/menu/slot_line.h"

#include <cmath>

#include "engine/i18n/translation.h"
#include "engine/text/text_layout.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "src/classes/formatter.h"
#include "src/classes/fp.h"
#include "src/classes/global_enums.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"

namespace game {

namespace {

using namespace engine::ui;

// Indexed by the stored difficulty number, so the order must follow the values of DIFFICULTIES.
const char* const DIFFICULTY_LABELS[] = {"EASY", "NORMAL", "HARD"};

// Numbers are rounded to the nearest whole, so 4.0 gives "4" and 4.6 gives "5"; a string passes
// unchanged and any other kind gives an empty text.
std::string whole(const engine::Value& value) {
  if (!value.is_number()) return value.is_string() ? value.get<std::string>() : std::string();
  return std::to_string(static_cast<long long>(std::llround(engine::value_number(value))));
}

}  // namespace

SlotLine::SlotLine(const engine::Value& slot, engine::Color color, float width)
    : MarginContainer("slot_line") {
  const std::array<std::string, 4> line = texts(slot);
  // Clicks have to pass through the line and its children to the button that holds it.
  mouse_filter = MouseFilter::IGNORE;
  set_margins(MARGIN, 0, MARGIN, 0);
  // Four texts side by side fit a portrait screen only in the small font.
  const auto font = ui_font(UiFontSize::SMALL, settings().get_language());
  // The margins and the three gaps take 2 * 8 + 3 * 4 = 28 pixels, so a width of 236 leaves 208
  // for the texts. Without a font the texts count as zero.
  float needed = 2.0f * MARGIN + 3.0f * SEPARATION;
  for (const std::string& text : line) needed += font ? engine::measure_text(*font, text).x : 0.0f;
  const bool one_row = needed <= width;

  // One row: left, centred, centred, right; two: each row's first text left, its second right.
  const auto align = [one_row](size_t i) {
    using engine::TextAlign;
    if (!one_row) return i % 2 == 0 ? TextAlign::LEFT : TextAlign::RIGHT;
    return i == 0 ? TextAlign::LEFT : i == 3 ? TextAlign::RIGHT : TextAlign::CENTER;
  };
  auto* rows = add_child(std::make_unique<VBoxContainer>("rows"));
  rows->mouse_filter = MouseFilter::IGNORE;
  rows->add_constant_override("separation", 0);
  HBoxContainer* row = nullptr;
  for (size_t i = 0; i < line.size(); ++i) {
    // A single row opens at i = 0 only; otherwise a second one opens at i = 2, which puts texts 0
    // and 1 above 2 and 3.
    if (i == 0 || (!one_row && i % 2 == 0)) {
      row = rows->add_child(std::make_unique<HBoxContainer>("row"));
      row->mouse_filter = MouseFilter::IGNORE;
      row->size_flags_vertical = SIZE_EXPAND_FILL;
      row->add_constant_override("separation", int(SEPARATION));
    }
    auto* label = row->add_child(std::make_unique<Label>("text_" + std::to_string(i), line[i]));
    label->horizontal_alignment = align(i);
    label->vertical_alignment = VerticalAlign::CENTER;
    label->size_flags_horizontal = SIZE_EXPAND_FILL;
    label->mouse_filter = MouseFilter::IGNORE;
    label->add_color_override("font_color", color);
    label->add_font_override(font);
  }
}

SlotLine::SlotLine(int index, engine::Color color) : MarginContainer("slot_line") {
  mouse_filter = MouseFilter::IGNORE;
  set_margins(MARGIN, 0, MARGIN, 0);
  auto* label = add_child(std::make_unique<Label>("text_0", empty_text(index)));
  label->vertical_alignment = VerticalAlign::CENTER;
  label->mouse_filter = MouseFilter::IGNORE;
  label->add_color_override("font_color", color);
}

std::array<std::string, 4> SlotLine::texts(const engine::Value& slot) {
  const engine::Value difficulty = FP::safe_get(slot, "game.difficulty", int(DIFFICULTIES::NORMAL));
  std::string difficulty_text;
  const double id = engine::value_number(difficulty, -1.0);
  // Only a whole number inside the table is looked up: 2 gives HARD, while 1.5, 3 or a value that
  // is no number leaves the text empty.
  if (difficulty.is_number() && id == std::floor(id) && id >= 0 &&
      id < double(std::size(DIFFICULTY_LABELS))) {
    difficulty_text = engine::tr(DIFFICULTY_LABELS[size_t(id)]);
  }
  // The stored wave counts from 0, so index 4 is shown as wave 5.
  const double wave_index = engine::value_number(FP::safe_get(slot, "game.wave_index", 0));
  return {difficulty_text, engine::tr("LEVEL") + " " + whole(FP::safe_get(slot, "player.level", "")),
          engine::tr("WAVE") + " " + std::to_string(static_cast<long long>(wave_index) + 1),
          Formatter::format_ellapsed(engine::value_number(FP::safe_get(slot, "game.time_ellapsed", 0)))};
}

std::string SlotLine::empty_text(int index) {
  return Formatter::fill("EMPTY_SLOT", engine::Value{{"slot", index + 1}});
}

}  // namespace game
