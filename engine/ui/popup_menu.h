#pragma once
// A list of texts in a popup (the drop-down of an option button): the pointer or
// the keys highlight an item (up and down, wrapping), a click or "ui_accept" picks
// it, and the menu closes. Long lists scroll to keep the highlighted item shown. A
// change of the screen's size closes it: the spot it dropped from has moved.

#include <vector>

#include "engine/ui/cached_text.h"
#include "engine/ui/popup.h"

namespace engine::ui {

class PopupMenu : public Popup {
 public:
  explicit PopupMenu(std::string name = {});

  void add_item(std::string text);
  void set_item_text(int index, std::string text);
  const std::string& get_item_text(int index) const { return items_[size_t(index)].text(); }
  int get_item_count() const { return int(items_.size()); }
  void clear();

  int get_highlighted() const { return highlighted_; }
  void set_highlighted(int index);
  int max_visible_items = 12;

  // The item's rect in the menu's space (scrolled).
  Rect2 item_rect(int index) const;
  // The item under a point of the menu, -1 when none.
  int item_at(Vec2 local) const;
  float item_height() const;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "PopupMenu"; }
  void _draw(Canvas& canvas) override;

  // After a pick, with the item's index (the menu has closed).
  Signal<int> id_pressed;

 protected:
  void _gui_input(const UiEvent& event) override;
  void _visibility_changed() override;
  void _screen_resized() override { hide(); }

 private:
  void pick(int index);
  void scroll_to(int index);
  TextLayoutOptions text_options(bool highlighted) const;

  std::vector<CachedText> items_;
  int highlighted_ = -1;
  int first_shown_ = 0;
};

}  // namespace engine::ui
