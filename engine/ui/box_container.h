#pragma once
// Lines its children up in a row (HBox) or a column (VBox), `separation` pixels
// apart (theme constant "separation"). Children with the EXPAND flag share the room
// left over in proportion to their stretch ratios, but never get less than their
// minimum; without expanding children the row sits at `alignment`. Across the line,
// FILL children take the whole height (width), the others their minimum placed by
// their shrink flags.

#include <vector>

#include "engine/ui/container.h"

namespace engine::ui {

class BoxContainer : public Container {
 public:
  enum class Alignment { BEGIN, CENTER, END };

  BoxContainer(bool vertical, std::string name);

  bool vertical;
  Alignment alignment = Alignment::BEGIN;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return vertical ? "VBoxContainer" : "HBoxContainer"; }

 protected:
  void sort_children() override;

 private:
  struct Slot {
    Control* control;
    float min;
    float size;
    bool expand;
  };
  std::vector<Slot> slots_;  // reused between layouts
};

class VBoxContainer : public BoxContainer {
 public:
  explicit VBoxContainer(std::string name = {}) : BoxContainer(true, std::move(name)) {}
};

class HBoxContainer : public BoxContainer {
 public:
  explicit HBoxContainer(std::string name = {}) : BoxContainer(false, std::move(name)) {}
};

}  // namespace engine::ui
