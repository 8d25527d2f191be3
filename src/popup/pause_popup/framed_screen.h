#pragma once
// The look the run's small screens share: a modal popup over the whole screen that
// veils what lies below, with a framed panel in the middle holding a title, the
// screen's own body and its book buttons. It keeps running while the game is paused,
// and its texts follow the language (the interface font of the language, the title
// in the large one). Placed by anchors, it follows the screen's size by itself;
// `_place` lets a screen rearrange its body when the screen turns portrait.

#include <memory>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/popup.h"
#include "engine/ui/theme.h"
#include "src/components/buttons/book_button.h"
#include "src/components/buttons/book_button_container.h"

namespace game {

class FramedScreen : public engine::ui::Popup {
 public:
  engine::ui::Label* get_title() const { return title_; }
  // Between the title and the buttons.
  engine::ui::VBoxContainer* get_body() const { return body_; }
  BookButtonContainer* get_button_container() const { return button_container_; }
  engine::ui::PanelContainer* get_frame() const { return frame_; }
  // The buttons in their order; the first takes the focus when the screen opens.
  BookButton* get_button(int index) const;
  bool is_portrait() const;

 protected:
  // `title_key`: a translation key. The buttons stand in a column, or in a row.
  FramedScreen(std::string name, std::string title_key, bool button_column);

  BookButton* add_button(std::string name, std::string text_key);
  // Shows the screen with the focus on its first button.
  void show_focused();

  void _ready() override;
  void _resized() override;
  // The screen turned portrait or landscape (and once when it is first placed).
  virtual void _place(bool /*portrait*/) {}
  // The language changed (and once at start); the fonts are already switched.
  virtual void _apply_language() {}

 private:
  void apply_language();
  // The large font when the title fits the screen's width with it, else the normal one.
  void fit_title();

  std::shared_ptr<engine::ui::Theme> theme_;
  engine::ui::PanelContainer* frame_;
  engine::ui::Label* title_;
  std::string title_key_;
  engine::ui::VBoxContainer* body_;
  BookButtonContainer* button_container_;
  int shape_ = -1;  // 1 portrait, 0 landscape, -1 not placed yet
};

}  // namespace game
