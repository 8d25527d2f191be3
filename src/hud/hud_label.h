#pragma once
// A label with a one-pixel dark shadow, so that HUD text stays readable over any
// part of the map.

#include "engine/ui/label.h"

namespace game {

class HudLabel : public engine::ui::Label {
 public:
  static constexpr engine::Color SHADOW = engine::Color::rgba8(0x0e, 0x0a, 0x16, 0xe0);

  using engine::ui::Label::Label;

  void _draw(engine::Canvas& canvas) override;
};

}  // namespace game
