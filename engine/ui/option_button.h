#pragma once
// A drop-down list: the button shows the selected item; pressing it (pointer or
// "ui_accept") opens the list under it with the selection highlighted; a pick
// selects the item, closes the list and emits `item_selected(index)`. `select` sets
// the selection from code without the signal. -1: nothing selected.

#include "engine/ui/button.h"
#include "engine/ui/popup_menu.h"

namespace engine::ui {

class OptionButton : public Button {
 public:
  explicit OptionButton(std::string name = {});

  void add_item(std::string text);
  void set_item_text(int index, std::string text);
  const std::string& get_item_text(int index) const { return popup_->get_item_text(index); }
  int get_item_count() const { return popup_->get_item_count(); }
  void clear();

  void select(int index);
  int get_selected() const { return selected_; }
  PopupMenu& get_popup() { return *popup_; }

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "OptionButton"; }
  void _draw(Canvas& canvas) override;

  Signal<int> item_selected;

 protected:
  void _pressed() override;

 private:
  static constexpr float kArrowRoom = 10.0f;

  PopupMenu* popup_;
  int selected_ = -1;
};

}  // namespace engine::ui
