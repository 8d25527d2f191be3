#pragma once
// A rectangle of one colour (backgrounds, pips, dimming behind a screen).

#include "engine/ui/control.h"

namespace engine::ui {

class ColorRect : public Control {
 public:
  explicit ColorRect(std::string name = {}, Color color = {});

  Color color;

  std::string_view theme_type() const override { return "ColorRect"; }
  void _draw(Canvas& canvas) override;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }
};

}  // namespace engine::ui
