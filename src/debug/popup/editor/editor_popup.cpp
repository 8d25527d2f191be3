/*
 * Shows wave plans as rows of controls and edits the JSON values behind them. row_data, keyed by a
 * wave index from 0, holds each plan next to pointers to the controls built for it. Typing writes
 * straight into the plan, while adding, removing, moving or replacing an event changes the plan
 * and then rebuilds that row's controls from it. Callbacks carry indexes and check them before
 * use, because rows can be replaced. Edits stay in memory until saving, which first checks the
 * spawn ids. A drag is recorded by input events but carried out by a timer, one place per tick.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/editor/editor_popup.h"

#include <cmath>

#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/io/json.h"
#include "engine/ui/gui.h"
#include "engine/ui/json_syntax.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/style_box_flat.h"
#include "src/classes/global_enums.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/ui_fonts.h"
#include "src/debug/popup/editor/input_styleboxflat.h"
#include "src/debug/popup/editor/wave_plan_text.h"
#include "src/debug/popup/keep_keys.h"
#include "src/debug/text_number.h"

namespace game {

namespace {

using namespace engine::ui;
using engine::Vec2;

const engine::SceneRegistration kEditorPopupScene{EditorPopup::SCENE,
                                                  [] { return std::make_unique<EditorPopup>(); }};

constexpr engine::Color EDITOR_TEXT_COLOR = engine::Color::rgba8(0xac, 0xaa, 0xaa);
constexpr engine::Color SEPARATOR_COLOR = engine::Color::rgba8(0x39, 0x33, 0x33);
constexpr engine::Color EDITOR_BACKGROUND = engine::Color::rgba8(0x18, 0x18, 0x18);
constexpr engine::Color GENERATE_COLOR = engine::Color::rgba8(0x4a, 0x6a, 0x9a);
constexpr engine::Color ADD_COLOR = engine::Color::rgba8(0x4c, 0x8a, 0x4c);
constexpr engine::Color EDIT_COLOR = engine::Color::rgba8(0xb0, 0x90, 0x40);
constexpr engine::Color REMOVE_COLOR = engine::Color::rgba8(0xa0, 0x40, 0x40);
constexpr Vec2 LIST_BUTTON_SIZE{30.0f, 20.0f};
constexpr Vec2 EVENT_BUTTON_SIZE{10.0f, 10.0f};
constexpr Vec2 ROW_ADD_BUTTON_SIZE{20.0f, 10.0f};
constexpr float PAD = 5.0f;
constexpr float EDITOR_SCREEN_MARGIN = 2.0f;
constexpr float EVENT_LABEL_WIDTH = 60.0f;
constexpr float EVENT_INPUT_WIDTH = 220.0f;
constexpr float VALUE_INPUT_WIDTH = 40.0f;
// Each text serves three times: as the key in the plan, as the visible label and as the name of
// the input node.
constexpr const char* VALUE_KEYS[] = {"min_spawn_size", "max_spawn_size", "max_enemies_alive"};

// A plain coloured rectangle that presses like a button.
Button* add_color_button(Control& parent, const char* name, Vec2 size, engine::Color color) {
  auto* button = parent.add_child(std::make_unique<Button>(name));
  button->custom_minimum_size = size;
  button->size_flags_vertical = SIZE_SHRINK_CENTER;
  // With both shrink flags the container leaves the button at its own size instead of stretching
  // it.
  button->size_flags_horizontal = SIZE_SHRINK_BEGIN;
  const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
  // One colour gives all three looks: a fifth of the way to white under the pointer, a fifth of
  // the way to black when pressed.
  const std::pair<const char*, engine::Color> looks[] = {
      {"normal", color}, {"hover", color.lerp(white, 0.2f)}, {"pressed", color.lerp(black, 0.2f)}};
  for (const auto& [look, shade] : looks) {
    button->add_stylebox_override(look, std::make_shared<StyleBoxFlat>(shade, shade, 0, 0, 0.0f));
  }
  return button;
}

Label* add_label(Control& parent, const char* name, const std::string& text) {
  auto* label = parent.add_child(std::make_unique<Label>(name, text));
  // Presses on a label go through to the row or line behind it, which handles them.
  label->mouse_filter = MouseFilter::IGNORE;
  return label;
}

LineEdit* add_input(Control& parent, const char* name, const std::string& text, float width) {
  auto* input = parent.add_child(std::make_unique<LineEdit>(name));
  input->set_text(text);
  input->custom_minimum_size = {width, EditorPopup::EVENT_HEIGHT};
  input->focus_mode = FocusMode::CLICK;
  input->add_stylebox_override("normal", input_styleboxflat());
  return input;
}

}  // namespace

EditorPopup::EditorPopup() : Popup("editor_popup") {
  // The console keeps the game paused while the editor is used, so the editor has to work during a
  // pause.
  set_process_mode(engine::ProcessMode::ALWAYS);
  // Needed by drop_focus, which gives the focus to the editor itself.
  focus_mode = FocusMode::CLICK;
  add_stylebox_override("panel",
                        std::make_shared<StyleBoxFlat>(EDITOR_BACKGROUND, SEPARATOR_COLOR, 1, 0, 0.0f));
  theme = std::make_shared<Theme>();
  theme->set_default_font(ui_font(UiFontSize::SMALL, "en"));
  theme->set_color("font_color", EDITOR_TEXT_COLOR);
  theme->set_color("LineEdit/font_color", EDITOR_TEXT_COLOR);

  auto* layout = add_child(std::make_unique<VBoxContainer>("layout"));
  layout->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT, 3.0f);
  layout->add_constant_override("separation", 3);
  auto* toolbar = layout->add_child(std::make_unique<HBoxContainer>("toolbar"));
  // The title takes the spare width and so pushes the buttons to the right.
  add_label(*toolbar, "title", "waves")->size_flags_horizontal = SIZE_EXPAND_FILL;
  toolbar->add_child(std::make_unique<Button>("load_button", "load"))
      ->pressed.connect(this, &EditorPopup::_on_load_button_pressed);
  save_button_ = toolbar->add_child(std::make_unique<Button>("save_button", "save"));
  save_button_->pressed.connect(this, &EditorPopup::_on_save_button_pressed);
  toolbar->add_child(std::make_unique<Button>("close_button", "close"))->pressed.connect(this, [this] {
    hide();
  });

  auto* scroll = layout->add_child(std::make_unique<ScrollContainer>("scroll"));
  scroll->size_flags_vertical = SIZE_EXPAND_FILL;
  // Rows are wider than a portrait screen: there they scroll sideways, and the toolbar
  // keeps to the screen.
  scroll->horizontal_enabled = true;
  auto* list = scroll->add_child(std::make_unique<VBoxContainer>("list"));
  list->add_constant_override("separation", 2);
  rows_ = list->add_child(std::make_unique<VBoxContainer>("rows"));
  rows_->add_constant_override("separation", 1);
  auto* buttons = list->add_child(std::make_unique<HBoxContainer>("list_buttons"));
  add_color_button(*buttons, "generate_button", LIST_BUTTON_SIZE, GENERATE_COLOR)
      ->pressed.connect(this, &EditorPopup::_on_generate_button_pressed);
  add_color_button(*buttons, "add_button", LIST_BUTTON_SIZE, ADD_COLOR)
      ->pressed.connect(this, &EditorPopup::_on_add_button_pressed);

  // Started by a press on an event line, stopped by the release or by a reload.
  sort_event_timer_ = add_child(std::make_unique<engine::Timer>("sort_event_timer", SORT_EVENT_PERIOD));
  sort_event_timer_->timeout.connect(this, &EditorPopup::_on_sort_event_timer_timeout);

  event_edit_popup_ = add_child(std::make_unique<EventEditPopup>());
  // Connected once, as this popup is reused for each event; event_edit_data tells the handler
  // which event is open.
  event_edit_popup_->get_save_button()->pressed.connect(this, &EditorPopup::_on_event_save_button_pressed);
}

void EditorPopup::_ready() {
  if (engine::Input* input = engine::Input::current()) {
    // A drag leaves the line it began on, so motion and release are taken from the engine's input
    // and not from the line's own events.
    input_connection_ = input->input_event.connect(this, &EditorPopup::_on_input_event);
  }
}

void EditorPopup::_exit_tree() {
  input_connection_.disconnect();
}

void EditorPopup::_gui_input(const UiEvent& event) {
  keep_keys(*this, event);
}

void EditorPopup::open() {
  popup_centered(inside_margins());
  // Decided at each opening: when saving is not possible the button is disabled and its label says
  // why.
  save_button_->set_disabled(!can_save());
  save_button_->set_text(can_save() ? "save" : engine::tr("EDITOR_CANNOT_SAVE"));
  // Plans are read again at each opening, so edits left unsaved from an earlier one are dropped.
  load_rows();
}

Vec2 EditorPopup::inside_margins() const {
  const Gui* gui = get_gui();
  const Vec2 screen = gui ? gui->get_screen_size() : Gui::DEFAULT_SCREEN_SIZE;
  // The margin counts once for each side: 2 on the left and 2 on the right take 4 off the width.
  return screen - Vec2{2 * EDITOR_SCREEN_MARGIN, 2 * EDITOR_SCREEN_MARGIN};
}

void EditorPopup::_screen_resized() {
  place_centered(inside_margins());
}

WavePlans EditorPopup::waves() const {
  WavePlans plans;
  // row_data is ordered by index, so the plans come out in wave order.
  for (const auto& [index, row] : row_data) plans.push_back(row.wave);
  return plans;
}

void EditorPopup::load_rows() {
  // The controls and row_data go together, since the rows hold pointers to these controls.
  Global::node_remove_children(*rows_);
  row_data.clear();
  // A drag in progress names a row that has just gone, so it is ended along with its timer.
  sort_event_data = {};
  sort_event_timer_->stop();
  for (engine::Value& plan : plan_path.empty() ? WavesData::load() : WavesData::load(plan_path)) {
    add_row(std::move(plan));
  }
}

void EditorPopup::add_row(engine::Value plan) {
  // The count before insertion is the next free index. Rows are appended here and cleared together
  // in load_rows, so indexes run from 0 without gaps; node names count from 1.
  const int index = int(row_data.size());
  Row& row = row_data[index];
  row.wave = std::move(plan);
  row.container = rows_->add_child(std::make_unique<Control>("row_" + std::to_string(index + 1)));
  // A new row starts closed, at the height of its header alone.
  row.container->custom_minimum_size = {container_width, header_height};
  row.container->size_flags_horizontal = SIZE_SHRINK_BEGIN;
  row.container->gui_input.connect(this, [this, index](const UiEvent& e) { _on_row_gui_input(index, e); });
  row.bg = row.container->add_child(std::make_unique<ColorRect>("bg", wave_bg_color));
  row.bg->set_anchors_preset(LayoutPreset::FULL_RECT);
  // Otherwise the background, which fills the row, would take the presses meant for the container.
  row.bg->mouse_filter = MouseFilter::IGNORE;
  row.header_label = add_label(*row.container, "header_label", {});
  row.header_label->set_position({PAD, PAD});
  row.edit_row = row.container->add_child(std::make_unique<Control>("edit_row"));
  row.edit_row->mouse_filter = MouseFilter::IGNORE;
  row.edit_row->set_position({PAD, header_height + PAD});
  row.edit_row->hide();
  // Builds the edit area even for a closed row, and also sets the header text.
  rebuild_events(index);
}

void EditorPopup::set_row_opened(int index, bool opened) {
  if (!row_data.contains(index)) return;
  Row& row = row_data.at(index);
  row.opened = opened;
  row.bg->color = opened ? wave_open_bg_color : wave_bg_color;
  row.edit_row->set_visible(opened);
  fit_row(index);
}

void EditorPopup::fit_row(int index) {
  Row& row = row_data.at(index);
  // The edit area is the one child of edit_row. Its minimum size is measured by hand because the
  // row is a plain control placed by position, not a container.
  const float area = row.edit_row->get_child_count() > 0
                         ? as_control(row.edit_row->get_child(0))->get_combined_minimum_size().y
                         : 0.0f;
  // An opened row adds the padding above and below the area: an area of 60 gives the header height
  // plus 70.
  row.container->custom_minimum_size.y = row.opened ? area + header_height + 2 * PAD : header_height;
}

void EditorPopup::update_header(int index) {
  Row& row = row_data.at(index);
  row.header_label->set_text(wave_header_text(row.wave, index));
}

// Checks both the controls and the plan, as their counts can differ for a moment: after an erase
// the plan is shorter until the rebuild, and during a rebuild the list of lines is still growing.
bool EditorPopup::has_event(int index, int event_index) const {
  const auto row = row_data.find(index);
  return row != row_data.end() && event_index >= 0 && event_index < int(row->second.event_lines.size()) &&
         event_index < int(row->second.wave["events"].size());
}

// Call it after has_event has agreed. The reference points into the plan, so do not keep it across
// a change to the events array.
engine::Value& EditorPopup::event_data(int index, int event_index) {
  return row_data.at(index).wave["events"][size_t(event_index)]["data"];
}

// Replaces the whole edit area of a row from its plan. Call it after each change to the number or
// order of events, because the callbacks made here hold the event's index as it was at that time.
void EditorPopup::rebuild_events(int index) {
  Row& row = row_data.at(index);
  Global::node_remove_children(*row.edit_row);
  // These lists point to the controls just removed, so they are emptied with them.
  row.event_lines.clear();
  row.event_inputs.clear();
  row.value_inputs.clear();
  // A plan that is no object, or has no events array, is given an empty one so that the code below
  // can index it. This alters the plan itself and is therefore saved too.
  if (!row.wave.is_object()) row.wave = engine::Value::object();
  if (!row.wave.contains("events") || !row.wave["events"].is_array())
    row.wave["events"] = engine::Value::array();

  auto* area = row.edit_row->add_child(std::make_unique<VBoxContainer>("edit_area"));
  area->mouse_filter = MouseFilter::IGNORE;
  area->add_constant_override("separation", 2);
  auto* values = area->add_child(std::make_unique<HBoxContainer>("values"));
  values->mouse_filter = MouseFilter::IGNORE;
  for (const char* key : VALUE_KEYS) {
    add_label(*values, "label", key);
    // A missing key shows as an empty field and is not added to the plan until something is typed.
    const std::string shown = row.wave.contains(key) ? number_text(row.wave[key]) : std::string();
    LineEdit* input = add_input(*values, key, shown, VALUE_INPUT_WIDTH);
    input->text_changed.connect(this, [this, index, key = std::string(key)](const std::string& text) {
      _on_value_input_changed(index, key, text);
    });
    row.value_inputs.push_back(input);
  }
  auto* separator = area->add_child(std::make_unique<ColorRect>("separator", SEPARATOR_COLOR));
  separator->custom_minimum_size = {container_width - 2 * PAD, 1.0f};
  separator->mouse_filter = MouseFilter::IGNORE;

  row.events = area->add_child(std::make_unique<VBoxContainer>("events"));
  row.events->add_constant_override("separation", 0);
  row.events->mouse_filter = MouseFilter::IGNORE;
  const engine::Value& events = row.wave["events"];
  for (int i = 0; i < int(events.size()); ++i) {
    auto* line = row.events->add_child(std::make_unique<ColorRect>("event_" + std::to_string(i + 1)));
    line->custom_minimum_size = {container_width - 2 * PAD, EVENT_HEIGHT};
    line->gui_input.connect(this, [this, index, i](const UiEvent& e) {
      if (e.is_left_press()) _on_event_line_pressed(index, i);
    });
    auto* parts = line->add_child(std::make_unique<HBoxContainer>("parts"));
    parts->set_anchors_preset(LayoutPreset::FULL_RECT);
    parts->mouse_filter = MouseFilter::IGNORE;
    add_label(*parts, "label", "#" + std::to_string(i + 1) + " spawn")->custom_minimum_size.x =
        EVENT_LABEL_WIDTH;
    // An event without data is shown as if its data were an empty object.
    const engine::Value& data = events[size_t(i)].value("data", engine::Value::object());
    LineEdit* input = add_input(*parts, "input", event_text(data), EVENT_INPUT_WIDTH);
    input->text_changed.connect(
        this, [this, index, i](const std::string& text) { _on_event_input_changed(index, i, text); });
    Button* edit = add_color_button(*parts, "edit_button", EVENT_BUTTON_SIZE, EDIT_COLOR);
    edit->pressed.connect(this, [this, index, i] { _on_event_edit_pressed(index, i); });
    Button* remove = add_color_button(*parts, "remove_button", EVENT_BUTTON_SIZE, REMOVE_COLOR);
    remove->pressed.connect(this, [this, index, i] { _on_event_remove_pressed(index, i); });
    // The line, its input and its buttons show the hover together.
    for (Control* part : {static_cast<Control*>(line), static_cast<Control*>(input),
                          static_cast<Control*>(edit), static_cast<Control*>(remove)}) {
      part->mouse_entered.connect(this, [this, index, i] { paint_event(index, i, true); });
      // Leaving one part often means entering another part of the same line. Asking what is
      // hovered now keeps the line lit in that case, as when the pointer goes from the line to its
      // input.
      part->mouse_exited.connect(this, [this, index, i, line] {
        const Gui* gui = line->get_gui();
        const Control* now = gui ? gui->get_hovered() : nullptr;
        paint_event(index, i, now && (now == line || line->is_ancestor_of(now)));
      });
    }
    row.event_lines.push_back(line);
    row.event_inputs.push_back(input);
    // Must follow the push_back: paint_event ignores a line that is not in event_lines yet. It
    // also gives a dragged line its colour back after a rebuild.
    paint_event(index, i, false);
  }
  add_color_button(*area, "add_event_button", ROW_ADD_BUTTON_SIZE, ADD_COLOR)
      ->pressed.connect(this, [this, index] { _on_event_add_pressed(index); });
  // Done last, since the height depends on the lines added above.
  fit_row(index);
  update_header(index);
}

void EditorPopup::paint_event(int index, int event_index, bool hovered) {
  if (!has_event(index, event_index)) return;
  Row& row = row_data.at(index);
  // A negative index means that no drag is going on.
  const bool dragging = sort_event_data.index >= 0;
  const bool dragged =
      dragging && sort_event_data.index == index && sort_event_data.event_index == event_index;
  engine::Color color = event_bg_color;
  // The dragged line's colour wins over hover, and during a drag the other lines show no hover at
  // all.
  if (dragged) {
    color = event_dragging_bg_color;
  } else if (hovered && !dragging) {
    color = event_hover_bg_color;
  }
  row.event_lines[size_t(event_index)]->color = color;
}

void EditorPopup::drop_focus() {
  // The editor itself holds the focus, so that keys still stop here.
  grab_focus();
}

void EditorPopup::_on_row_gui_input(int index, const UiEvent& event) {
  if (!row_data.contains(index)) return;
  if (!event.is_left_press()) return;
  drop_focus();
  // A press in the header opens or closes the row; one further down in an opened row just takes
  // the focus away from the inputs.
  if (event.position.y < header_height) set_row_opened(index, !row_data.at(index).opened);
  row_data.at(index).container->accept_event();
}

void EditorPopup::_on_load_button_pressed() {
  // Rows are replaced by the stored plans, so unsaved edits are lost.
  load_rows();
  global().add_toast("Waves loaded");
}

void EditorPopup::_on_save_button_pressed() {
  // Tested here as well, so the handler does not depend on the button having been disabled.
  if (!can_save()) {
    global().add_toast_error(engine::tr("EDITOR_CANNOT_SAVE"));
    return;
  }
  const WavePlans plans = waves();
  const std::vector<std::string> errors = invalid_spawn_ids(plans);
  // Every error is shown before giving up, and with even one nothing is written.
  for (const std::string& error : errors) global().add_toast_error(error);
  if (!errors.empty()) return;
  // The same choice of path as in load_rows, so plans go back to where they came from.
  const bool saved = plan_path.empty() ? WavesData::persist(plans) : WavesData::persist(plans, plan_path);
  if (saved) {
    global().add_toast("Waves saved");
  } else {
    global().add_toast_error("Error on save");
  }
}

void EditorPopup::_on_generate_button_pressed() {
  // Asks for one plan that carries on from the rows present: with three rows, the one for index 3.
  add_row(WavesData::generate(int(row_data.size()), 1).front());
}

void EditorPopup::_on_add_button_pressed() {
  if (row_data.empty()) {
    _on_generate_button_pressed();
    return;
  }
  // The new row starts from the plan of the last wave; with no rows there is nothing to start
  // from, hence the generated one above.
  add_row(row_data.rbegin()->second.wave);
}

void EditorPopup::_on_value_input_changed(int index, const std::string& key, const std::string& text) {
  if (!row_data.contains(index)) return;
  // Runs at each change of the text. The row is not rebuilt, as that would remove the input being
  // typed in; updating the header is enough.
  row_data.at(index).wave[key] = whole_number(text);
  update_header(index);
}

void EditorPopup::_on_event_input_changed(int index, int event_index, const std::string& text) {
  if (!has_event(index, event_index)) return;
  if (apply_event_text(event_data(index, event_index), text) == EventTextResult::MOB_REFUSED) {
    // Numbers are shown from 1: index 0 and event 2 read as wave #1 event #3.
    global().add_toast_error("Mob editing at wave #" + std::to_string(index + 1) + " event #" +
                             std::to_string(event_index + 1) + " use json editor");
  }
  update_header(index);
}

void EditorPopup::_on_event_remove_pressed(int index, int event_index) {
  if (!has_event(index, event_index)) return;
  engine::Value& events = row_data.at(index).wave["events"];
  events.erase(size_t(event_index));
  // The events after the removed one move down by one, so the old callbacks would point at the
  // wrong event: after removing event 1, the former event 2 is event 1.
  rebuild_events(index);
}

void EditorPopup::_on_event_add_pressed(int index) {
  if (!row_data.contains(index)) return;
  // A new event goes to the end of the list as a spawn of one "jelly", ready to be edited.
  row_data.at(index).wave["events"].push_back(
      {{"type", int(WAVE_EVENTS::SPAWN)}, {"data", {{"id", "jelly"}, {"size", 1}}}});
  rebuild_events(index);
}

void EditorPopup::_on_event_edit_pressed(int index, int event_index) {
  if (!has_event(index, event_index)) return;
  Control* content = event_edit_popup_->get_content();
  // The text field is made anew for each event, so the previous one is removed first.
  Global::node_remove_children(*content);
  auto* input = content->add_child(std::make_unique<TextEdit>("json_input"));
  input->set_anchors_preset(LayoutPreset::FULL_RECT);
  input->focus_mode = FocusMode::ALL;
  input->highlight_current_line = true;
  input->highlight_all_occurrences = true;
  input->show_line_numbers = true;
  input->folding = true;
  input->syntax_highlighter = json_highlighter();
  input->set_text(engine::to_json_text(event_data(index, event_index), true));
  // Kept for the save button, whose signal does not say which event is being edited.
  event_edit_data = {index, event_index, input};
  event_edit_popup_->popup_centered(EventEditPopup::CONTENT_SIZE + Vec2{8.0f, 28.0f});
  input->grab_focus();
}

void EditorPopup::_on_event_save_button_pressed() {
  // The wave or event may have gone since the popup was opened.
  if (!event_edit_data.input || !has_event(event_edit_data.index, event_edit_data.event_index)) return;
  engine::JsonError error;
  std::optional<engine::Json> parsed = engine::parse_json(event_edit_data.input->get_text(), &error);
  if (!parsed) {
    global().add_toast_error("Error parsing JSON at line " + std::to_string(error.line) + ": " +
                             error.message);
    // The popup stays open with its text, so the mistake can be corrected at the reported line.
    return;
  }
  // Replaces the event's data alone; its type stays as it was.
  event_data(event_edit_data.index, event_edit_data.event_index) = std::move(*parsed);
  // The line's input still shows the old data until the row is rebuilt.
  rebuild_events(event_edit_data.index);
  global().add_toast("Event saved");
  event_edit_popup_->hide();
}

void EditorPopup::_on_event_line_pressed(int index, int event_index) {
  if (!has_event(index, event_index)) return;
  // A pointer position of 0 stands for not having moved yet. The timer skips it, so a plain click
  // does not move the event.
  sort_event_data = {index, event_index, 0.0f};
  sort_event_timer_->start();
  drop_focus();
  // The drag is already recorded, so this gives the line the dragging colour although hovered is
  // false.
  paint_event(index, event_index, false);
}

void EditorPopup::_on_input_event(const engine::InputEvent& event) {
  // Input events arrive here for as long as the editor is in the tree, so all but those of a drag
  // are passed over at once.
  if (sort_event_data.index < 0) return;
  if (event.type == engine::InputEventType::MOUSE_MOTION) {
    _on_drag_motion(event.position.y);
  } else if (event.type == engine::InputEventType::MOUSE_BUTTON && !event.pressed) {
    _on_drag_released();
  }
}

void EditorPopup::_on_drag_motion(float pointer_y) {
  if (sort_event_data.index < 0) return;
  // Motion just records the pointer; the timer does the moving, which keeps the pace independent
  // of how many motion events arrive.
  sort_event_data.mouse_position_y = pointer_y;
  paint_event(sort_event_data.index, sort_event_data.event_index, false);
}

void EditorPopup::_on_drag_released() {
  const SortEventData ended = sort_event_data;
  // Cleared before painting, or paint_event would still take the line for the dragged one.
  sort_event_data = {};
  sort_event_timer_->stop();
  if (row_data.contains(ended.index)) paint_event(ended.index, ended.event_index, false);
}

void EditorPopup::_on_sort_event_timer_timeout() {
  SortEventData& drag = sort_event_data;
  if (drag.index < 0 || drag.mouse_position_y == 0.0f || !row_data.contains(drag.index)) return;
  Row& row = row_data.at(drag.index);
  engine::Value& events = row.wave["events"];
  // Lines rebuilt by the last tick have not been laid out by a frame yet.
  update_layout();
  const float top = row.events->get_global_rect().position.y;
  // The number of the line under the pointer. It is negative above the list and too large below
  // it, so the branches below check the ends themselves.
  const int under = int(std::floor((drag.mouse_position_y - top) / EVENT_HEIGHT));
  int to = drag.event_index;
  if (under > drag.event_index && drag.event_index + 1 < int(events.size())) {
    to = drag.event_index + 1;
  } else if (under < drag.event_index && drag.event_index > 0) {
    to = drag.event_index - 1;
  } else {
    return;
  }
  // Swapping neighbours leaves the order of the other events unchanged.
  std::swap(events[size_t(drag.event_index)], events[size_t(to)]);
  // Set before the rebuild, which uses it to paint the dragged line at its new place.
  drag.event_index = to;
  rebuild_events(drag.index);
}

}  // namespace game

#endif
