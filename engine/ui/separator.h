#pragma once
// A thin line between rows (HSeparator) or columns (VSeparator): theme colour
// "color", taking "separation" pixels across.

#include "engine/ui/control.h"

namespace engine::ui {

class Separator : public Control {
 public:
  Separator(bool vertical, std::string name);

  bool vertical;

  Vec2 get_minimum_size() const override;
  std::string_view theme_type() const override { return "Separator"; }
  void _draw(Canvas& canvas) override;
};

class HSeparator : public Separator {
 public:
  explicit HSeparator(std::string name = {}) : Separator(false, std::move(name)) {}
};

class VSeparator : public Separator {
 public:
  explicit VSeparator(std::string name = {}) : Separator(true, std::move(name)) {}
};

}  // namespace engine::ui
