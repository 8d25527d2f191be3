#pragma once
// The picture of the input that fires the ultimate, for the source in use: the key or
// the joypad button bound to "cast_ultimate". It follows the input source by itself.
// A source without a binding, or a binding without a picture, leaves the picture shown
// as it was.

#include <map>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/texture_rect.h"
#include "src/core/input_source.h"

namespace game {

class InputIcon : public engine::ui::Control {
 public:
  static constexpr const char* ACTION = "cast_ultimate";

  InputIcon();

  // Source -> the key code or joypad button index bound to the action.
  std::map<InputSource::SOURCE, int> action_list;

  // The picture of a joypad button or key code; "" when the game has none.
  static std::string picture_path(InputSource::SOURCE source, int code);
  void show_source(InputSource::SOURCE source);

  engine::ui::TextureRect* texture_rect;

 protected:
  void _ready() override;

 private:
  engine::ScopedConnection source_connection_;
};

}  // namespace game
