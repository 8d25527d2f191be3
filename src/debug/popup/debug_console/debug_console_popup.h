#pragma once
// The developer's console (developer builds only; the game scene adds it to its HUD,
// the menu screen to its own). The backslash key opens it over the paused game and
// closes it again; it runs one-line commands
// whose arguments are separated by blanks, prints their results in colour markup,
// keeps the lines entered for browsing with Up and Down, empties its output on Ctrl+L,
// and switches drawing aids on and off in the game world. Its commands change the
// mage's points, coins and attributes, save the run, zoom the camera and open the wave
// editor, its child "editor_popup". Closing it gives back the pause state it found.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/popup.h"
#include "src/debug/popup/debug_console/command_handler/console_command_handler.h"
#include "src/debug/popup/debug_console/console_command.h"
#include "src/debug/popup/debug_console/console_history.h"
#include "src/hud/hud_screen.h"

namespace game {

class EditorPopup;
class Player;

class DebugConsolePopup : public engine::ui::Popup, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/debug/popup/debug_console/debug_console_popup";
  static constexpr int OPEN_KEY = '\\';
  static constexpr int CLEAR_KEY = 'l';
  static constexpr float HEIGHT = 120.0f;

  using Args = std::vector<std::string>;
  // Gives the result to print, or nothing to print the echo.
  using Method = std::optional<std::string> (DebugConsolePopup::*)(const Args&);

  DebugConsolePopup();

  ConsoleHistory history;
  bool game_paused_on_open = false;
  // The drawing aids that are on, by command name.
  std::map<std::string, engine::Handle<ConsoleCommandHandler>> command_handlers;

  // Shows the console over the paused game, the input empty and focused.
  void open() override;
  // Runs the input's line and empties the input (a line without a command stays).
  void run_line();
  // What a command prints (without the line break), running it.
  std::string command_result(const ConsoleCommand& command, const Args& args);

  const std::vector<ConsoleCommand>& commands() const { return commands_; }
  engine::ui::Label* get_output() const { return output_; }
  engine::ui::LineEdit* get_input() const { return input_; }
  EditorPopup* get_editor_popup() const { return editor_popup_; }

  // Commands.
  std::optional<std::string> _show_help(const Args& args);
  std::optional<std::string> _open_editor(const Args& args);
  std::optional<std::string> _save_persistent_data(const Args& args);
  std::optional<std::string> _set_upgrade_points(const Args& args);
  std::optional<std::string> _set_attr(const Args& args);
  std::optional<std::string> _set_coins(const Args& args);
  std::optional<std::string> _set_camera_zoom(const Args& args);
  // Drawing aids.
  static void _draw_attack_range(ConsoleCommandHandler& node, engine::Canvas& canvas);
  static void _draw_map_bounds(ConsoleCommandHandler& node, engine::Canvas& canvas);

 protected:
  void _ready() override;
  void _exit_tree() override;
  void _visibility_changed() override;
  void _gui_input(const engine::ui::UiEvent& event) override;

 private:
  void prepare_commands();
  std::string toggle_draw(const ConsoleCommand& command, const Args& args);
  void append_output(const std::string& text);
  void _on_input_event(const engine::InputEvent& event);
  void _on_input_gui_input(const engine::ui::UiEvent& event);
  static Player* player();

  std::vector<ConsoleCommand> commands_;
  engine::ui::Label* output_;
  engine::ui::LineEdit* input_;
  EditorPopup* editor_popup_ = nullptr;
  engine::ScopedConnection input_connection_;
  // The frame the backslash last opened or closed the console in.
  uint64_t opened_frame_ = 0;
};

}  // namespace game
