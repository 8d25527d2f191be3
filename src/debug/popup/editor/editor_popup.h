#pragma once
// The developer's wave editor (developer builds only): every plan of the wave plan file
// as a row that opens to show its pacing numbers and its events. Events are edited as
// text ("skeleton 12"), as JSON in a small window, removed, added, and reordered by
// dragging; waves are appended as copies of the last one or generated. Load reads the
// file again (unsaved edits are lost); save checks every spawn id and writes the file
// only when all are known. Results and errors show as toasts.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/timer.h"
#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/popup.h"
#include "engine/ui/text_edit.h"
#include "src/debug/popup/editor/event_edit_popup.h"
#include "src/hud/hud_screen.h"
#include "src/systems/mob/waves_data.h"

namespace game {

class EditorPopup : public engine::ui::Popup, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/debug/popup/editor/editor_popup";
  static constexpr float EVENT_HEIGHT = 14.0f;
  static constexpr double SORT_EVENT_PERIOD = 0.1;

  engine::Color wave_bg_color = engine::Color::from_string("#252525");
  engine::Color wave_open_bg_color = engine::Color::from_string("#111");
  engine::Color event_bg_color = engine::Color::from_string("#111");
  engine::Color event_hover_bg_color = engine::Color::from_string("#000");
  engine::Color event_dragging_bg_color = engine::Color::from_string("666");
  float container_width = 450.0f;
  float header_height = 44.0f;
  // The plan file; empty for the game's own (WavesData::plan_file()).
  std::filesystem::path plan_path;

  struct Row {
    bool opened = false;
    engine::Value wave;
    engine::ui::Control* container = nullptr;
    engine::ui::ColorRect* bg = nullptr;
    engine::ui::Label* header_label = nullptr;
    engine::ui::Control* edit_row = nullptr;
    // Built with the edit area.
    engine::ui::VBoxContainer* events = nullptr;
    std::vector<engine::ui::ColorRect*> event_lines;
    std::vector<engine::ui::LineEdit*> event_inputs;
    std::vector<engine::ui::LineEdit*> value_inputs;
  };
  std::map<int, Row> row_data;

  struct SortEventData {
    int index = -1;
    int event_index = -1;
    float mouse_position_y = 0.0f;
  };
  SortEventData sort_event_data;

  struct EventEditData {
    int index = -1;
    int event_index = -1;
    engine::ui::TextEdit* input = nullptr;
  };
  EventEditData event_edit_data;

  EditorPopup();

  // Shows the editor and loads the plan file into rows.
  void open() override;
  // Whether save may write: an explicit plan file, or the game's own in a source tree.
  bool can_save() const { return !plan_path.empty() || WavesData::plan_file_writable(); }
  // The plans of the rows, in row order.
  WavePlans waves() const;
  void set_row_opened(int index, bool opened);

  // Buttons and inputs.
  void _on_load_button_pressed();
  void _on_save_button_pressed();
  void _on_generate_button_pressed();
  void _on_add_button_pressed();
  void _on_value_input_changed(int index, const std::string& key, const std::string& text);
  void _on_event_input_changed(int index, int event_index, const std::string& text);
  void _on_event_edit_pressed(int index, int event_index);
  void _on_event_remove_pressed(int index, int event_index);
  void _on_event_add_pressed(int index);
  void _on_event_save_button_pressed();
  // Dragging: the press on a line, the pointer's height (screen space), the release.
  void _on_event_line_pressed(int index, int event_index);
  void _on_drag_motion(float pointer_y);
  void _on_drag_released();
  void _on_sort_event_timer_timeout();

  engine::ui::VBoxContainer* get_rows() const { return rows_; }
  engine::Timer* get_sort_event_timer() const { return sort_event_timer_; }
  EventEditPopup* get_event_edit_popup() const { return event_edit_popup_; }

 protected:
  void _ready() override;
  void _exit_tree() override;
  void _gui_input(const engine::ui::UiEvent& event) override;
  // It keeps its margins around the new screen.
  void _screen_resized() override;

 private:
  // The screen less its margins: the editor's size.
  engine::Vec2 inside_margins() const;
  void load_rows();
  void add_row(engine::Value plan);
  void rebuild_events(int index);
  void update_header(int index);
  void fit_row(int index);
  void paint_event(int index, int event_index, bool hovered);
  void drop_focus();
  engine::Value& event_data(int index, int event_index);
  // Handlers of parts that outlive a reload by a frame check their row (and event) first.
  bool has_event(int index, int event_index) const;
  void _on_row_gui_input(int index, const engine::ui::UiEvent& event);
  void _on_input_event(const engine::InputEvent& event);

  engine::ui::VBoxContainer* rows_;
  engine::Timer* sort_event_timer_;
  EventEditPopup* event_edit_popup_;
  engine::ui::Button* save_button_;
  engine::ScopedConnection input_connection_;
};

}  // namespace game
