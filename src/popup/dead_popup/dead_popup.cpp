/*
 * Shows the end of a run as two columns of figures that can be swapped for charts. The constructor
 * builds the fixed tree of boxes, headings and buttons once; `open` pauses the game and refills it
 * from the hub's `log_data` and `last_run`, emptying each list before adding its rows. The font
 * has to be chosen before the lists are filled, and the charts hidden before the line of new bests
 * is placed, because those steps read that state. Three of the buttons un-pause the game and hand
 * over to `run_exit`; the fourth swaps figures and charts.
 */
#include "src/popup/dead_popup/dead_popup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "src/classes/formatter.h"
#include "src/core/database.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/sfx.h"
#include "src/core/ui_fonts.h"
#include "src/popup/pause_popup/leave_run_popup.h"
#include "src/popup/pause_popup/run_exit.h"

namespace game {

namespace {

using namespace engine::ui;

const engine::SceneRegistration kDeadPopupScene{DeadPopup::SCENE,
                                                [] { return std::make_unique<DeadPopup>(); }};

constexpr engine::Color HEADING_COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);
// A column's width, by the screen's shape (portrait stacks the columns).
constexpr float LANDSCAPE_COLUMN = 176.0f;
constexpr float PORTRAIT_COLUMN = 232.0f;

// The parent owns the new box; the pointer returned is for filling it later.
VBoxContainer* column(engine::Node& parent, const char* name, int separation) {
  auto* made = parent.add_child(std::make_unique<VBoxContainer>(name));
  made->mouse_filter = MouseFilter::IGNORE;
  made->add_constant_override("separation", separation);
  return made;
}

// With no wave progress to ask, the count is 0.
int wave_index() {
  const WaveProgress* waves = global().wave_progress();
  return waves ? waves->get_wave_index() : 0;
}

// The label of a content record, translated; the id itself for an unknown record.
std::string record_label(const std::string& id) {
  const engine::Value* record = database().get(id);
  if (!record || !record->is_object()) return id;
  // A record without a `label` falls back to its id as well, but that id still goes through the
  // translation.
  return engine::tr(Formatter::value_text(record->value("label", engine::Value(id))));
}

}  // namespace

DeadPopup::DeadPopup() : FramedScreen("dead_popup", "GAME_OVER", false) {
  // Only its buttons leave it: hidden by a cancel, it would leave the run paused with
  // nothing on screen to answer.
  hide_on_cancel = false;
  container_ = get_body()->add_child(std::make_unique<BoxContainer>(false, "container"));
  container_->mouse_filter = MouseFilter::IGNORE;
  container_->add_constant_override("separation", 10);
  left_container_ = column(*container_, "left_container", 2);
  summary_container_ = column(*left_container_, "summary_container", 0);
  h_separator_2_ = left_container_->add_child(std::make_unique<HSeparator>("h_separator_2"));
  item_label_ = add_heading(*left_container_, "item_label", "ITEMS");
  item_container_ = column(*left_container_, "item_container", 0);
  right_container_ = column(*container_, "right_container", 2);
  // Starts as the first child of the right column with no text; `place_best_label` moves it
  // between there and the body.
  best_label_ = add_heading(*right_container_, "best_label", "");
  best_label_->autowrap = true;
  spell_label_ = add_heading(*right_container_, "spell_label", "SPELLS");
  spell_container_ = column(*right_container_, "spell_container", 0);
  // Under the spells, the shorter column.
  continue_note_ = right_container_->add_child(std::make_unique<Label>("continue_note"));
  continue_note_->mouse_filter = MouseFilter::IGNORE;
  continue_note_->autowrap = true;
  continue_note_->add_color_override("font_color", HEADING_COLOR);
  // A sibling of the columns' container, not a child, so that one can be hidden while the other
  // shows.
  charts_ = get_body()->add_child(std::make_unique<RunCharts>());

  add_button("continue_button", "CONTINUE")->pressed.connect(this, &DeadPopup::_on_continue_button_pressed);
  add_button("restart_button", "RESTART")->pressed.connect(this, &DeadPopup::_on_restart_button_pressed);
  add_button("menu_button", "MAIN_MENU")->pressed.connect(this, &DeadPopup::_on_menu_button_pressed);
  // Kept in a member because its text and visibility change after construction, unlike those of
  // the other three buttons.
  charts_button_ = add_button("charts_button", "CHARTS");
  charts_button_->pressed.connect(this, &DeadPopup::_on_charts_button_pressed);
}

// The text given here is the bare translation key; `open` replaces it with the translated words in
// the font of the current language.
Label* DeadPopup::add_heading(VBoxContainer& parent, const char* name, const char* key) {
  auto* heading = parent.add_child(std::make_unique<Label>(name, key));
  heading->mouse_filter = MouseFilter::IGNORE;
  heading->add_color_override("font_color", HEADING_COLOR);
  return heading;
}

// Portrait stacks both the columns and the buttons. Side by side, two columns of 176 and the gap
// of 10 need a width of at least 362; stacked, they need 232.
void DeadPopup::_place(bool portrait) {
  container_->vertical = portrait;
  get_button_container()->vertical = portrait;
  const float width = portrait ? PORTRAIT_COLUMN : LANDSCAPE_COLUMN;
  left_container_->custom_minimum_size.x = width;
  right_container_->custom_minimum_size.x = width;
  charts_->set_portrait(portrait);
  place_best_label(portrait);
}

void DeadPopup::place_best_label(bool portrait) {
  // A landscape screen has no height to spare under the title for the figures, but room
  // beside them, over the spells; the charts and a portrait screen have it over everything.
  const bool on_top = portrait || charts_->visible;
  Control* place = on_top ? static_cast<Control*>(get_body()) : right_container_;
  // The label is moved, not rebuilt, so `best_label_` stays valid. When it already has the right
  // parent, just the alignment below is set again, which makes repeated calls harmless.
  if (best_label_->get_parent() != place) {
    place->add_child_node(best_label_->get_parent()->remove_child(best_label_));
    // Index 0 puts it ahead of the columns and charts in the body, or ahead of the spells heading
    // in the right column.
    place->move_child(best_label_, 0);
  }
  best_label_->horizontal_alignment = on_top ? engine::TextAlign::CENTER : engine::TextAlign::LEFT;
}

// ---- Opening ----

void DeadPopup::open() {
  // Must come before the fill calls: `add_row` puts this font on every label it makes, and older
  // rows are not updated afterwards.
  label_font = ui_font(UiFontSize::SMALL, settings().get_language());
  global().set_paused(true);
  fill_bests();
  fill_summary();
  fill_spells();
  fill_items();
  for (Label* heading : {best_label_, item_label_, spell_label_}) heading->add_font_override(label_font);
  // Headings are translated at each opening, so a language changed since the last one takes
  // effect.
  item_label_->set_text(engine::tr("ITEMS"));
  // Continue goes back to the start of the saved wave: the note says which, so that what
  // was won since then is not lost by surprise.
  continue_note_->add_font_override(label_font);
  continue_note_->set_text(Formatter::fill("CONTINUE_NOTE", {{"wave", LeaveRunPopup::saved_wave()}}));
  spell_label_->set_text(engine::tr("SPELLS"));
  // The charts come from the run's history entry; a run the history could not take has none.
  charts_button_->set_visible(global().last_run.is_object());
  if (global().last_run.is_object()) charts_->show_run(global().last_run, label_font);
  // Each opening starts on the figures, even if the charts were showing when the screen was last
  // used. This has to precede `place_best_label`, which reads the charts' visibility.
  charts_->hide();
  container_->show();
  charts_button_->set_text_label("CHARTS");
  place_best_label(is_portrait());
  show_focused();
}

void DeadPopup::add_row(VBoxContainer& part, const std::string& name, const std::string& value) {
  // The row's number is the count of children already there, so the first row of an emptied part
  // is `row_0` and the next `row_1`.
  auto* row =
      part.add_child(std::make_unique<HBoxContainer>("row_" + std::to_string(part.get_child_count())));
  row->mouse_filter = MouseFilter::IGNORE;
  row->add_constant_override("separation", 6);
  auto* name_label = row->add_child(std::make_unique<Label>("name", name));
  // The name takes all the spare width, which pushes the value to the right edge.
  name_label->size_flags_horizontal = SIZE_EXPAND_FILL;
  auto* value_label = row->add_child(std::make_unique<Label>("value", value));
  value_label->horizontal_alignment = engine::TextAlign::RIGHT;
  for (Label* label : {name_label, value_label}) {
    label->mouse_filter = MouseFilter::IGNORE;
    label->add_font_override(label_font);
    label->add_color_override("font_color", ROW_COLOR);
  }
}

// Finds the two labels by the names `add_row` gives them; a missing row or label yields a pair of
// empty strings.
std::pair<std::string, std::string> DeadPopup::row_texts(const VBoxContainer& part, size_t row) {
  const engine::Node* line = part.get_child(row);
  const auto* name = line ? line->get_node_as<Label>("name") : nullptr;
  const auto* value = line ? line->get_node_as<Label>("value") : nullptr;
  if (!name || !value) return {};
  return {name->get_text(), value->get_text()};
}

void DeadPopup::fill_bests() {
  const engine::Value& run = global().last_run;
  // A run that is not an object, or has no `new_bests`, gives an empty list, which leaves the text
  // empty and hides the label.
  const engine::Value beaten =
      run.is_object() ? run.value("new_bests", engine::Value::array()) : engine::Value::array();
  std::string text;
  for (const engine::Value& field : beaten) {
    if (!field.is_string()) continue;
    std::string key = "NEW_BEST_" + field.get<std::string>();
    // Turns the field into a translation key: `kills` would give `NEW_BEST_KILLS`. The lambda
    // takes an unsigned char because `toupper` is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    text += (text.empty() ? "" : " ") + engine::tr(key);
  }
  best_label_->set_text(text);
  best_label_->set_visible(!text.empty());
  // Runs are compared by their whole content, so opening the screen again for the same run shows
  // the line without queueing the sound a second time.
  if (!text.empty() && run != announced_run_) {
    announced_run_ = run;
    sfx().add_to_queue({.id = "new_best", .once = true});
  }
}

void DeadPopup::fill_summary() {
  Global& hub = global();
  const engine::Value& log = hub.log_data;
  // A figure missing from the log counts as 0, so its row still appears.
  const auto logged = [&log](const char* key) { return log.value(key, engine::Value(0)); };
  Global::node_remove_children(*summary_container_);
  add_row(*summary_container_, engine::tr("SURVIVED"), Formatter::format_ellapsed(hub.time_ellapsed));
  add_row(*summary_container_, engine::tr("COINS_EARNED"),
          Formatter::format_number(engine::value_number(logged("coins"))));
  add_row(*summary_container_, engine::tr("LEVEL_REACHED"), Formatter::value_text(logged("player_level")));
  add_row(*summary_container_, engine::tr("ENEMIES_DEFEATED"), Formatter::format_number(hub.kills));
  add_row(*summary_container_, engine::tr("WAVES_COMPLETED"), std::to_string(wave_index()));
  add_row(*summary_container_, engine::tr("DAMAGE_TAKEN"),
          Formatter::format_number(engine::value_number(logged("player_damage_taken"))));
  // One death is this one: the row counts only deaths before it, continued from.
  if (engine::value_number(logged("player_deaths")) > 1) {
    add_row(*summary_container_, engine::tr("DEATHS"), Formatter::value_text(logged("player_deaths")));
  }
  // A slower run is not the same feat: it says so.
  if (const int speed = settings().get_game_speed(); speed != Settings::GAME_SPEED_MAX) {
    add_row(*summary_container_, engine::tr("GAME_SPEED"), std::to_string(speed) + " %");
  }
}

// The rows follow the damage log: a spell that has a level but no damage entry gets no row. The
// heading hides when there are no rows at all.
void DeadPopup::fill_spells() {
  const engine::Value& log = global().log_data;
  const engine::Value damage = log.value("spell_damage", engine::Value::object());
  const engine::Value levels = log.value("spell_level", engine::Value::object());
  Global::node_remove_children(*spell_container_);
  if (damage.is_object()) {
    for (const auto& [id, amount] : damage.items()) {
      // A spell the refresher took back was logged at level 0.
      const std::string level = Formatter::value_text(levels.value(id, engine::Value(0)));
      const char* unit = id == SHIELD ? "DAMAGE_BLOCKED" : "DAMAGE";
      // For `light_ball` at level 3 with 120 damage, the name is the label of record
      // `spell_light_ball` followed by "(3)", and the value is the formatted 120 followed by the
      // translated unit.
      add_row(*spell_container_, record_label("spell_" + id) + " (" + level + ")",
              Formatter::format_number(engine::value_number(amount)) + " " + engine::tr(unit));
    }
  }
  spell_label_->set_visible(spell_container_->get_child_count() > 0);
}

void DeadPopup::fill_items() {
  const engine::Value items = global().log_data.value("item_level", engine::Value::object());
  Global::node_remove_children(*item_container_);
  if (items.is_object()) {
    for (const auto& [id, level] : items.items()) {
      add_row(*item_container_, record_label("item_" + id), Formatter::value_text(level));
    }
  }
  const bool any = item_container_->get_child_count() > 0;
  // The list's type is spelled out because the three pointers have different types, from which the
  // loop could not deduce one. List, heading and separator hide together when no item is held.
  for (Control* part : std::initializer_list<Control*>{item_container_, item_label_, h_separator_2_}) {
    part->set_visible(any);
  }
}

// ---- Buttons: each leaves the run, the game un-paused first ----

void DeadPopup::_on_restart_button_pressed() {
  Global& hub = global();
  hub.set_paused(false);
  // The slot is reset before the replay starts, which is what sets this apart from continuing.
  hub.reset_current_slot();
  run_exit::replay();
}

void DeadPopup::_on_menu_button_pressed() {
  global().set_paused(false);
  run_exit::to_menu();
}

void DeadPopup::_on_charts_button_pressed() {
  // The container always gets the opposite visibility of the charts, and the button names the view
  // that the next press brings up. In landscape the swap also changes where the line of new bests
  // belongs, hence the last call.
  const bool charts = !charts_->visible;
  charts_->set_visible(charts);
  container_->set_visible(!charts);
  charts_button_->set_text_label(charts ? "FIGURES" : "CHARTS");
  place_best_label(is_portrait());
}

void DeadPopup::_on_continue_button_pressed() {
  Global& hub = global();
  hub.set_paused(false);
  // Set before the replay, and the slot is left as it is, so the saved progress is there to go on
  // from.
  hub.session.use_persistent_data = true;
  run_exit::replay();
}

}  // namespace game
