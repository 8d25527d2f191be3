/*
 * Turns typed lines into calls. The constructor parses a table of text rows into commands; a
 * submitted line is split at blanks, matched by name, and either calls a member function through a
 * map of method pointers or toggles a drawing node in the game scene. Results come back as text
 * for the output label. Keys arrive by two routes: the engine's input signal handles opening and
 * closing even while the console is hidden, and the input field's own events handle history and
 * clearing. Opening records the pause state that hiding later restores.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/debug_console/debug_console_popup.h"

#include <SDL_keycode.h>

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/style_box_flat.h"
#include "src/components/stats/stats.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/ui_fonts.h"
#include "src/debug/popup/editor/editor_popup.h"
#include "src/debug/popup/keep_keys.h"
#include "src/debug/text_number.h"
#include "src/player/player.h"

namespace game {

namespace {

using namespace engine::ui;

const engine::SceneRegistration kDebugConsolePopupScene{DebugConsolePopup::SCENE,
                                                        [] { return std::make_unique<DebugConsolePopup>(); }};

constexpr const char* ERROR_MARK = "[color=red]Error:[/color] ";
constexpr engine::Color BACKGROUND = engine::Color::rgba8(0x11, 0x11, 0x11, 0xe0);
constexpr engine::Color BORDER = engine::Color::rgba8(0x39, 0x33, 0x33);
constexpr engine::Color TEXT_COLOR = engine::Color::rgba8(0xac, 0xaa, 0xaa);
constexpr engine::Color ATTACK_RANGE_COLOR = engine::Color::rgba8(81, 158, 80, 45);
constexpr engine::Color MAP_BOUNDS_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float MAP_BOUNDS_WIDTH = 3.0f;
constexpr float MARGIN = 4.0f;

// The console's table: name, help label, handler (a method and its arguments), draw command.
struct CommandRow {
  const char* name;
  const char* label;
  const char* handler;
  bool draw;
};
// A handler's name must also be a key of methods(), or of draw_methods() for a draw row, or the
// row is dropped. The argument names set how many arguments are required and are what the error
// message shows.
constexpr std::array<CommandRow, 9> COMMAND_TABLE{{
    {"help", "Show help info", "_show_help", false},
    {"editor", "open editor", "_open_editor", false},
    {"save_persistent_data", "save persistent data", "_save_persistent_data", false},
    {"set_upgrade_points", "Set upgrade points", "_set_upgrade_points(value)", false},
    {"set_attr", "set attribute", "_set_attr(name, value)", false},
    {"set_coins", "Set coins", "_set_coins(value)", false},
    {"set_camera_zoom", "Set camera zoom", "_set_camera_zoom(value)", false},
    {"show_attack_range", "Show player attack_range", "_draw_attack_range", true},
    {"show_map_bounds", "Show map bounds", "_draw_map_bounds", true},
}};

// command_result uses the entry it finds without a test, relying on prepare_commands to have kept
// just the commands whose method is in this map.
const std::map<std::string, DebugConsolePopup::Method, std::less<>>& methods() {
  static const std::map<std::string, DebugConsolePopup::Method, std::less<>> table{
      {"_show_help", &DebugConsolePopup::_show_help},
      {"_open_editor", &DebugConsolePopup::_open_editor},
      {"_save_persistent_data", &DebugConsolePopup::_save_persistent_data},
      {"_set_upgrade_points", &DebugConsolePopup::_set_upgrade_points},
      {"_set_attr", &DebugConsolePopup::_set_attr},
      {"_set_coins", &DebugConsolePopup::_set_coins},
      {"_set_camera_zoom", &DebugConsolePopup::_set_camera_zoom},
  };
  return table;
}

// These handlers are static and get the drawing node as a parameter, so a node can draw without a
// pointer to the console.
const std::map<std::string, ConsoleCommandHandler::DrawHandler, std::less<>>& draw_methods() {
  static const std::map<std::string, ConsoleCommandHandler::DrawHandler, std::less<>> table{
      {"_draw_attack_range", &DebugConsolePopup::_draw_attack_range},
      {"_draw_map_bounds", &DebugConsolePopup::_draw_map_bounds},
  };
  return table;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const auto& part : parts) {
    // The separator goes in once something has been written, so there is none at the front.
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

// The command and its arguments as given, joined with blanks.
std::string echo(const ConsoleCommand& command, const DebugConsolePopup::Args& args) {
  std::string out = command.name;
  for (const auto& arg : args) out += " " + arg;
  return out;
}

// Splits at every single blank: "a  b" gives "a", "" and "b".
std::vector<std::string> split_blanks(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t blank = text.find(' ', from);
    // At the last part the count is huge and substr stops at the end. Empty text gives one empty
    // part, so the result has at least one element and run_line may read its front.
    parts.push_back(text.substr(from, blank - from));
    if (blank == std::string::npos) return parts;
    from = blank + 1;
  }
}

}  // namespace

DebugConsolePopup::DebugConsolePopup() : Popup("debug_console_popup") {
  set_anchors_preset(LayoutPreset::TOP_WIDE);
  set_offset(SIDE_BOTTOM, HEIGHT);
  add_stylebox_override("panel", std::make_shared<StyleBoxFlat>(BACKGROUND, BORDER, 1, 0, 0.0f));
  theme = std::make_shared<Theme>();
  theme->set_default_font(ui_font(UiFontSize::SMALL, "en"));
  theme->set_color("font_color", TEXT_COLOR);

  auto* container = add_child(std::make_unique<VBoxContainer>("container"));
  container->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT, MARGIN);
  container->add_constant_override("separation", 2);
  output_ = container->add_child(std::make_unique<Label>("output"));
  output_->size_flags_vertical = SIZE_EXPAND_FILL;
  // The newest lines sit at the bottom; older ones leave by the top.
  output_->vertical_alignment = VerticalAlign::BOTTOM;
  output_->autowrap = true;
  output_->clip_contents = true;
  // Lets the mouse pass through the output to the console behind it.
  output_->mouse_filter = MouseFilter::IGNORE;
  input_ = container->add_child(std::make_unique<LineEdit>("input"));
  input_->focus_mode = FocusMode::ALL;
  input_->gui_input.connect(this, &DebugConsolePopup::_on_input_gui_input);
  // The text passed by the signal is ignored because run_line reads the field itself, which lets
  // it be called directly too.
  input_->text_entered.connect(this, [this](const std::string&) { run_line(); });

  auto editor = std::make_unique<EditorPopup>();
  // The pointer is taken before the move, after which the node tree owns the editor.
  editor_popup_ = editor.get();
  add_child_node(std::move(editor));
  prepare_commands();
}

void DebugConsolePopup::prepare_commands() {
  for (const CommandRow& row : COMMAND_TABLE) {
    ConsoleCommand command = ConsoleCommand::make(row.name, row.label, row.handler, row.draw);
    const bool known =
        row.draw ? draw_methods().contains(command.method) : methods().contains(command.method);
    // Dropping an unknown handler here is what lets the later lookups use their result directly.
    if (!known) {
      engine::log_error("Invalid console handler: " + command.method);
      continue;
    }
    commands_.push_back(std::move(command));
  }
}

void DebugConsolePopup::_ready() {
  if (engine::Input* input = engine::Input::current()) {
    // A hidden console has no focused field to receive the opening key, so it listens to the
    // engine's input for as long as it is in the tree.
    input_connection_ = input->input_event.connect(this, &DebugConsolePopup::_on_input_event);
  }
}

void DebugConsolePopup::_exit_tree() {
  input_connection_.disconnect();
}

void DebugConsolePopup::_on_input_event(const engine::InputEvent& event) {
  engine::Input* input = engine::Input::current();
  if (!input) return;
  // Repeats of a held key are left out; otherwise holding it would open and close the console over
  // and over.
  const bool backslash_down =
      event.type == engine::InputEventType::KEY && event.pressed && !event.echo && event.keycode == OPEN_KEY;
  if (backslash_down) {
    event.mark_handled();
    // The same key closes it; the frame is noted so that its typed text is dropped too.
    if (visible) {
      // Noted before hiding, so that the text event following this key press in the same frame is
      // recognised below.
      opened_frame_ = input->get_frame();
      hide();
    } else {
      open();
    }
    return;
  }
  // The key that opened or closed the console also types itself; it is not part of a command.
  if (event.type == engine::InputEventType::TEXT && event.text == "\\" &&
      input->get_frame() == opened_frame_) {
    event.mark_handled();
  }
}

void DebugConsolePopup::open() {
  // A second call must not go on: it would record the console's own pause as the state to restore.
  if (visible) return;
  if (engine::Input* input = engine::Input::current()) opened_frame_ = input->get_frame();
  // Read before pausing. If the game was already paused this is true, and closing leaves it
  // paused.
  game_paused_on_open = get_tree() && get_tree()->is_paused();
  global().set_paused(true);
  show();
  input_->clear();
  input_->grab_focus();
}

// Restoring the pause state here, not in the key handler, covers closing by other ways than the
// key. The part after the return runs when the console has just been hidden.
void DebugConsolePopup::_visibility_changed() {
  Popup::_visibility_changed();
  if (visible) return;
  input_->clear();
  input_->release_focus();
  if (!game_paused_on_open) global().set_paused(false);
}

void DebugConsolePopup::_gui_input(const UiEvent& event) {
  keep_keys(*this, event);
}

void DebugConsolePopup::_on_input_gui_input(const UiEvent& event) {
  if (event.type != UiEvent::Type::KEY || !event.pressed) return;
  // Empties the shown output; the history stays and can still be browsed.
  if (event.ctrl && event.key == CLEAR_KEY) {
    output_->set_text({});
  } else if (event.key == SDLK_UP || event.key == SDLK_DOWN) {
    const std::optional<std::string> line = event.key == SDLK_UP ? history.up() : history.down();
    // With an empty history there is no line, and the text being typed is left alone.
    if (line) input_->set_text(*line);
  } else {
    // Other keys leave before accept_event, so the field still handles them as ordinary typing.
    return;
  }
  input_->accept_event();
}

void DebugConsolePopup::run_line() {
  const std::string text = input_->get_text();
  std::vector<std::string> parts = split_blanks(text);
  // An empty line, or one that starts with a blank, has an empty first part. It is neither stored
  // nor cleared from the field.
  if (parts.front().empty()) return;
  // Stored before the lookup, so a mistyped command can be fetched back and corrected.
  history.add(text);
  const std::string name = parts.front();
  // "set_attr agility 25" gives the name "set_attr" and the arguments "agility" and "25".
  const Args args(parts.begin() + 1, parts.end());
  const auto found = std::find_if(commands_.begin(), commands_.end(),
                                  [&](const ConsoleCommand& c) { return c.name == name; });
  if (found == commands_.end()) {
    append_output(std::string(ERROR_MARK) + "invalid command: " + text + "\n");
  } else {
    append_output(command_result(*found, args) + "\n");
  }
  input_->clear();
}

std::string DebugConsolePopup::command_result(const ConsoleCommand& command, const Args& args) {
  // Draw commands skip the argument check; whatever was typed is handed to the node.
  if (command.draw) return toggle_draw(command, args);
  if (args.size() < command.args.size()) {
    // Arguments fill the names from the left, so the names past the given count are missing:
    // "set_attr agility" reports "value".
    const std::vector<std::string> missing(command.args.begin() + long(args.size()), command.args.end());
    return std::string(ERROR_MARK) + "command " + command.name + " missing args: " + join(missing, ", ");
  }
  // Surplus arguments are cut off, so the method and the echo see just the declared ones. The
  // methods index their arguments without a check because of this step and the one above.
  const Args given(args.begin(), args.begin() + long(command.args.size()));
  const auto method = methods().find(command.method);
  // No result means the command is echoed: "set_coins 50" prints "set_coins 50".
  if (std::optional<std::string> result = (this->*(method->second))(given)) return *result;
  return echo(command, given);
}

std::string DebugConsolePopup::toggle_draw(const ConsoleCommand& command, const Args& args) {
  // An entry under the command's name means the aid is on, so the same command switches it off
  // again.
  const auto on = command_handlers.find(command.name);
  if (on != command_handlers.end()) {
    // The game scene owns the node and may have gone before the console, so the handle is tested
    // before use.
    if (ConsoleCommandHandler* node = on->second.get()) node->queue_free();
    command_handlers.erase(on);
    return command.name + " [color=red]OFF[/color]";
  }
  auto node = std::make_unique<ConsoleCommandHandler>();
  node->args = args;
  node->draw_handler = draw_methods().find(command.method)->second;
  // Stored while the unique pointer still holds the node; after the move below it would be null.
  command_handlers[command.name] = node.get();
  if (engine::Node* game = global().game.get()) {
    game->add_child_node(std::move(node));
  } else {
    command_handlers.erase(command.name);
  }
  return command.name + " [color=green]ON[/color]";
}

void DebugConsolePopup::append_output(const std::string& text) {
  output_->set_text(output_->get_text() + text);
}

// Callers test the result for null. A command that needs the mage then changes nothing but is
// still echoed.
Player* DebugConsolePopup::player() {
  return Player::of(global().player);
}

std::optional<std::string> DebugConsolePopup::_show_help(const Args& /*args*/) {
  std::vector<std::string> lines;
  // Reads the prepared commands and not the table, so dropped rows are not offered.
  for (const ConsoleCommand& command : commands_) {
    lines.push_back("[color=green]" + command.name + "[/color]: " + command.label);
  }
  return join(lines, "\n");
}

std::optional<std::string> DebugConsolePopup::_open_editor(const Args& /*args*/) {
  // The console is not hidden here, so the pause it set stays in force while the editor opens over
  // it.
  editor_popup_->open();
  return std::nullopt;
}

std::optional<std::string> DebugConsolePopup::_save_persistent_data(const Args& /*args*/) {
  global().save_persistent_data();
  return std::nullopt;
}

std::optional<std::string> DebugConsolePopup::_set_upgrade_points(const Args& args) {
  if (Player* mage = player()) {
    mage->upgrade_points = whole_number(args[0]);
    // Sent after the new value is in place, so listeners that read it back get the new one.
    global().player_upgrade_points_changed.emit();
  }
  return std::nullopt;
}

std::optional<std::string> DebugConsolePopup::_set_attr(const Args& args) {
  const std::string& name = args[0];
  // Checked before the mage is looked up, so a wrong name is reported even when there is no mage.
  if (std::find(STATS_ATTRS.begin(), STATS_ATTRS.end(), name) == STATS_ATTRS.end()) {
    return std::string(ERROR_MARK) + "invalid attr: " + name + "\n";
  }
  if (Player* mage = player()) mage->stats->set_raw_value(name, whole_number(args[1]));
  return std::nullopt;
}

std::optional<std::string> DebugConsolePopup::_set_coins(const Args& args) {
  if (Player* mage = player()) {
    mage->coins = whole_number(args[0]);
    global().player_coins_changed.emit(0.0);
  }
  return std::nullopt;
}

std::optional<std::string> DebugConsolePopup::_set_camera_zoom(const Args& args) {
  if (Player* mage = player()) {
    const float zoom = float(real_number(args[0]));
    // The same factor on both axes keeps the picture's proportions.
    mage->camera_2d->zoom = {zoom, zoom};
  }
  return std::nullopt;
}

void DebugConsolePopup::_draw_attack_range(ConsoleCommandHandler& node, engine::Canvas& canvas) {
  const Player* mage = player();
  if (!mage) return;
  // Position and range are read at each drawing, so the circle follows the mage and shows a
  // changed attribute.
  canvas.draw_circle(node.to_local(mage->get_global_position()),
                     float(mage->stats->value(StatKey::attack_range)), ATTACK_RANGE_COLOR);
}

void DebugConsolePopup::_draw_map_bounds(ConsoleCommandHandler& node, engine::Canvas& canvas) {
  const engine::Rect2& bounds = global().map_bounds;
  // Listed in order round the rectangle, so that each corner joins to the next; the remainder in
  // the loop joins corner 3 back to corner 0.
  const engine::Vec2 corners[] = {node.to_local(bounds.position),
                                  node.to_local(bounds.position + engine::Vec2{bounds.size.x, 0.0f}),
                                  node.to_local(bounds.position + bounds.size),
                                  node.to_local(bounds.position + engine::Vec2{0.0f, bounds.size.y})};
  for (size_t i = 0; i < 4; ++i) {
    canvas.draw_line(corners[i], corners[(i + 1) % 4], MAP_BOUNDS_COLOR, MAP_BOUNDS_WIDTH);
  }
}

}  // namespace game

#endif
