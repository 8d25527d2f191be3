/*
 * Shows the run history in two views that share one frame: the list with its bests, and the charts
 * of a single run. open() loads the history, fills both columns, fits them to the screen and ends
 * in the list; show_run() and show_list() then swap the views by hiding each other's parts.
 * Whether charts_ is visible tells cancel and back which view they are leaving. shown_run_ links
 * the views: it picks the replay to watch and the button that gets the focus back.
 */
#include "src/screens/menu/records_popup.h"

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "engine/ui/margin_container.h"
#include "src/classes/formatter.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"
#include "src/screens/menu/replay_watch.h"
#include "src/screens/menu/run_line.h"

namespace game {

namespace {

using namespace engine::ui;

constexpr engine::Color RECORDS_HEADING_COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);
constexpr float BESTS_WIDTH = 120.0f;
constexpr float MIN_LIST_HEIGHT = 40.0f;
// The focus ring's pulse reaches this far out of a button.
constexpr int FOCUS_ROOM = 3;
// A run's button: a slot's width with the room for the ring taken off; beside the bests
// on a landscape screen, wider, so that a run's figures keep to one row.
constexpr float RUN_WIDTH = SlotPopup::SLOT_WIDTH - 2.0f * FOCUS_ROOM;
constexpr float LANDSCAPE_RUN_WIDTH = 310.0f;
constexpr float WATCH_WIDTH = 96.0f;
// Kept free above and below the frame.
constexpr float RECORDS_SCREEN_MARGIN = 8.0f;

// Names a button by its run's place in the history, so that show_list() can find it from
// shown_run_ alone.
std::string run_name(size_t index) {
  return "run_" + std::to_string(index);
}

}  // namespace

RecordsPopup::RecordsPopup() : SlotPopup("records_popup", "RECORDS") {
  message_ = add_text(*container_, "message", "", RECORDS_HEADING_COLOR);
  message_->autowrap = true;
  message_->custom_minimum_size.x = SLOT_WIDTH;
  // The moves give the order message, content, run title, charts, with the actions last. Their
  // indexes count on the calls running in this order, and on the slot buttons having left the
  // container before the title is placed.
  container_->move_child(message_, 0);
  content_ = container_->add_child(std::make_unique<BoxContainer>(false, "content"));
  content_->add_constant_override("separation", 8);
  container_->move_child(content_, 1);
  bests_ = content_->add_child(std::make_unique<VBoxContainer>("bests"));
  bests_->custom_minimum_size.x = BESTS_WIDTH;
  runs_ = content_->add_child(std::make_unique<VBoxContainer>("runs"));
  runs_heading_ = add_text(*runs_, "heading", "", RECORDS_HEADING_COLOR);
  // The run buttons scroll; the focus moving down the list scrolls them into view.
  scroll_ = runs_->add_child(std::make_unique<ScrollContainer>("scroll"));
  // A margin inside the scroll's clip leaves room for the focus ring round the buttons.
  auto* inside = scroll_->add_child(std::make_unique<MarginContainer>("inside"));
  inside->set_margins(FOCUS_ROOM, FOCUS_ROOM, FOCUS_ROOM, FOCUS_ROOM);
  inside->size_flags_horizontal = SIZE_EXPAND_FILL;
  BookButtonContainer* buttons = get_slots_controls();
  // remove_child hands over the ownership and add_child_node takes it, so the container itself is
  // the same object and the slot helpers of the base class go on working inside the scroll.
  inside->add_child_node(buttons->get_parent()->remove_child(buttons));
  run_title_ = add_text(*container_, "run_title", "", RECORDS_HEADING_COLOR);
  run_title_->horizontal_alignment = engine::TextAlign::CENTER;
  run_title_->autowrap = true;
  run_title_->custom_minimum_size.x = SLOT_WIDTH;
  container_->move_child(run_title_, 2);
  charts_ = container_->add_child(std::make_unique<RunCharts>());
  container_->move_child(charts_, 3);
  charts_->hide();
  watch_button_ = actions_->add_child(std::make_unique<BookButton>("watch_button"));
  watch_button_->set_text_label("WATCH_REPLAY");
  watch_button_->custom_minimum_size = {WATCH_WIDTH, BUTTON_HEIGHT};
  watch_button_->focus_mode = FocusMode::ALL;
  watch_button_->pressed.connect(this, &RecordsPopup::_on_watch_button_pressed);
  watch_button_->hide();
}

// The font is chosen for the language at the time of the call. Labels made once in the constructor
// are therefore given it again when they are filled, in open(), fill_runs() and show_run().
Label* RecordsPopup::add_text(engine::Node& parent, const std::string& name, const std::string& text,
                              engine::Color color) {
  auto* label = parent.add_child(std::make_unique<Label>(name, text));
  label->mouse_filter = MouseFilter::IGNORE;
  label->add_font_override(ui_font(UiFontSize::SMALL, settings().get_language()));
  label->add_color_override("font_color", color);
  return label;
}

void RecordsPopup::_screen_resized() {
  SlotPopup::_screen_resized();
  fit_to_screen();
}

void RecordsPopup::fit_to_screen() {
  const Gui* gui = Gui::find(get_tree());
  if (!gui) return;
  const engine::Vec2 size = gui->get_screen_size();
  const bool portrait = size.x < size.y;
  // Direction and run width are settled before anything is measured, since both change the minimum
  // sizes read below. A square screen counts as landscape.
  content_->vertical = portrait;
  charts_->set_portrait(portrait);
  set_run_width(portrait ? RUN_WIDTH : LANDSCAPE_RUN_WIDTH);
  // The list takes the height the rest of the frame leaves on the screen.
  scroll_->custom_minimum_size.y = MIN_LIST_HEIGHT;
  // Measured with the list at its smallest, so `rest` already holds MIN_LIST_HEIGHT; that is why
  // the sum below adds it back.
  const auto* panel = get_node_as<Control>("center/panel");
  const float rest = panel ? panel->get_combined_minimum_size().y : 0.0f;
  // Beside a bests column taller than the list, the list fills that height first.
  const float beside =
      portrait ? 0.0f : content_->get_combined_minimum_size().y - runs_->get_combined_minimum_size().y;
  // On a portrait screen 400 high with a rest of 200, the list gets 40 + 400 - 8 - 200 = 232 and
  // the frame becomes 392 high. On a landscape screen, bests 30 taller than the runs add 30 more,
  // as that much growth does not raise the frame. When the sum falls below 40 the list keeps 40,
  // and the frame may then outgrow the screen.
  scroll_->custom_minimum_size.y =
      std::max(MIN_LIST_HEIGHT, MIN_LIST_HEIGHT + size.y - RECORDS_SCREEN_MARGIN - rest + beside);
}

void RecordsPopup::set_run_width(float width) {
  for (const std::unique_ptr<engine::Node>& child : get_slots_controls()->get_children()) {
    auto* button = dynamic_cast<Control*>(child.get());
    auto* line = button ? button->get_node_as<RunLine>("run_line") : nullptr;
    // Children without a run line keep their size.
    if (!line) continue;
    line->set_width(width);
    // The height is read after set_width(), because the width decides where the lines wrap. The
    // button grows with them but never gets lower than BUTTON_HEIGHT.
    button->custom_minimum_size = {width, std::max(BUTTON_HEIGHT, line->get_combined_minimum_size().y)};
  }
}

void RecordsPopup::_gui_input(const UiEvent& event) {
  // Only a fresh press steps back. The return keeps that same press from SlotPopup, which would
  // otherwise handle it too.
  if (charts_->visible && event.is_action_pressed(UiAction::CANCEL) && !event.echo) {
    show_list();
    accept_event();
    return;
  }
  SlotPopup::_gui_input(event);
}

void RecordsPopup::open() {
  const RunHistory::LoadState state = history_.load();
  message_->add_font_override(ui_font(UiFontSize::SMALL, settings().get_language()));
  // A refused history is reported as such even though it has no runs to show. The empty text means
  // there is nothing to report, and show_list() hides the label by it.
  message_->set_text(state == RunHistory::LoadState::REFUSED ? engine::tr("HISTORY_REFUSED")
                     : history_.runs().empty()               ? engine::tr("NO_RUNS")
                                                             : std::string());
  fill_bests();
  fill_runs();
  // Comes after both fills, as it measures what they put in and sizes the new run buttons.
  fit_to_screen();
  show();
  show_list();
}

void RecordsPopup::fill_bests() {
  Global::node_remove_children(*bests_);
  bool any = false;
  for (const Difficulty& difficulty : difficulties()) {
    const RunBests best = history_.bests(int(difficulty.id));
    // A difficulty with no runs gets no line, and the heading is added only along with the first
    // line, so an empty history leaves the column empty and hidden.
    if (best.runs == 0) continue;
    if (!any) add_text(*bests_, "heading", engine::tr("BESTS"), RECORDS_HEADING_COLOR);
    any = true;
    // The difficulty in the headings' colour, then its bests.
    Label* line = add_text(
        *bests_, difficulty.label,
        "[color=#e8d48c]" + engine::tr(difficulty.label) + "[/color] " +
            engine::translations().tr_format("BEST_LINE", {{"wave", std::to_string(best.wave)},
                                                           {"time", Formatter::format_ellapsed(best.time)},
                                                           {"kills", Formatter::format_number(best.kills)}}),
        text_color);
    // Wide scripts take two rows rather than widen the column.
    line->autowrap = true;
    line->custom_minimum_size.x = BESTS_WIDTH;
  }
  bests_->set_visible(any);
}

void RecordsPopup::fill_runs() {
  clear_slot_buttons();
  runs_heading_->add_font_override(ui_font(UiFontSize::SMALL, settings().get_language()));
  runs_heading_->set_text(engine::tr("LAST_RUNS"));
  const std::vector<engine::Value>& runs = history_.runs();
  for (size_t i = 0; i < runs.size(); ++i) {
    SolidButton* button = make_solid_button(*get_slots_controls(), run_name(i), {});
    // Sized by fit_to_screen.
    auto line = std::make_unique<RunLine>(runs[i], text_color, RUN_WIDTH);
    line->set_anchors_preset(LayoutPreset::FULL_RECT);
    button->add_child_node(std::move(line));
    // The button keeps an index, not the entry. It holds until the history is loaded again, and
    // open() then builds the buttons anew.
    button->pressed.connect(this, [this, i] { show_run(i); });
  }
  runs_->set_visible(!runs.empty());
}

void RecordsPopup::show_run(size_t index) {
  if (index >= history_.runs().size()) return;
  shown_run_ = index;
  const auto font = ui_font(UiFontSize::SMALL, settings().get_language());
  charts_->show_run(history_.runs()[index], font);
  std::string title;
  // A line break goes between the lines but not before the first: "a" and "b" become "a\nb".
  for (const std::string& line : RunLine::texts(history_.runs()[index]))
    title += (title.empty() ? "" : "\n") + line;
  run_title_->add_font_override(font);
  run_title_->set_text(title);
  content_->hide();
  message_->hide();
  run_title_->show();
  charts_->show();
  // A replay the folder no longer keeps cannot be watched.
  watch_button_->set_visible(!RunHistory::replay_path(history_.runs()[index]).empty());
  (watch_button_->visible ? watch_button_ : get_back_button())->grab_focus();
}

void RecordsPopup::_on_watch_button_pressed() {
  if (shown_run_ >= history_.runs().size()) return;
  const std::filesystem::path path = RunHistory::replay_path(history_.runs()[shown_run_]);
  engine::Input* input = engine::Input::current();
  // Stands for the cases where start() is never reached: an empty path or no input.
  std::string error = "Replay not found";
  // The order matters: the input is tested before it is dereferenced, and the replay starts only
  // once the other two tests have passed.
  if (path.empty() || !input || !ReplayWatch::start(*get_tree(), *input, path, error)) {
    engine::log_error(error + ": " + path.string());
    global().add_toast(engine::tr("REPLAY_UNPLAYABLE"));
    watch_button_->hide();
    // The hidden button had the focus, so it is handed to one that can still be pressed.
    get_back_button()->grab_focus();
  }
}

void RecordsPopup::show_list() {
  charts_->hide();
  watch_button_->hide();
  run_title_->hide();
  content_->show();
  message_->set_visible(!message_->get_text().empty());
  // Returns to the button of the run just viewed, or to the first run on a fresh screen. With no
  // runs there is no such button, and the back button takes the focus.
  Control* focus = get_slots_controls()->get_node_as<Control>(run_name(shown_run_));
  (focus ? focus : get_back_button())->grab_focus();
}

void RecordsPopup::_on_back_button_pressed() {
  if (charts_->visible) {
    show_list();
  } else {
    // The next opening then begins at the top of the list.
    shown_run_ = 0;
    SlotPopup::_on_back_button_pressed();
  }
}

}  // namespace game
