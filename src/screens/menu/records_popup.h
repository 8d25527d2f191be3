#pragma once
// The records screen, opened from the menu: the best wave, time and kills of each
// difficulty played, and the last runs from the run history, newest first, one button
// each, which shows that run's charts in place of the list (back returns to the list),
// with a button to watch the run's replay while the replay folder still keeps it.
// A history that cannot be read is said so, and the screen opens all the same.

#include "engine/ui/scroll_container.h"
#include "src/core/run_history.h"
#include "src/popup/run_charts/run_charts.h"
#include "src/screens/menu/slot_popup.h"

namespace game {

class RecordsPopup : public SlotPopup {
 public:
  RecordsPopup();

  // Reads the history anew and shows its bests and runs.
  void open() override;
  void _on_back_button_pressed() override;
  void show_run(size_t index);
  // Plays the shown run's replay; the records come back at its end.
  void _on_watch_button_pressed();

  engine::ui::Label* get_message() const { return message_; }
  engine::ui::VBoxContainer* get_bests() const { return bests_; }
  RunCharts* get_charts() const { return charts_; }
  BookButton* get_watch_button() const { return watch_button_; }
  engine::ui::ScrollContainer* get_scroll() const { return scroll_; }
  const RunHistory& get_history() const { return history_; }

 protected:
  void _screen_resized() override;
  // A cancel over a run's charts steps back to the list instead of closing the screen.
  void _gui_input(const engine::ui::UiEvent& event) override;

 private:
  // Stacks the parts on a portrait screen and gives the list the height left.
  void fit_to_screen();
  void set_run_width(float width);
  void fill_bests();
  void fill_runs();
  void show_list();
  engine::ui::Label* add_text(engine::Node& parent, const std::string& name, const std::string& text,
                              engine::Color color);

  RunHistory history_;
  engine::ui::BoxContainer* content_;
  engine::ui::Label* message_;
  engine::ui::VBoxContainer* bests_;
  engine::ui::VBoxContainer* runs_;
  engine::ui::Label* runs_heading_;
  engine::ui::ScrollContainer* scroll_;
  // Over the charts: the run's date, difficulty and figures.
  engine::ui::Label* run_title_;
  RunCharts* charts_;
  BookButton* watch_button_;
  // The run whose charts are shown, to give its button the focus back.
  size_t shown_run_ = 0;
};

}  // namespace game
