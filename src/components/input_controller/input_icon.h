#pragma once
// The picture of the input that fires the ultimate, for the source in use: the first
// key or the joypad button bound to "cast_ultimate", following the input source and the
// bindings by itself. A binding the game has no picture for is drawn as a key cap with
// the key's or button's name. A source without a binding leaves the icon as it was.

#include <map>
#include <string>

#include "engine/core/signal.h"
#include "engine/input/input_binding.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "src/core/input_source.h"

namespace game {

class InputIcon : public engine::ui::Control {
 public:
  static constexpr const char* ACTION = "cast_ultimate";

  InputIcon();

  // Source -> the key or joypad button bound to the action.
  std::map<InputSource::SOURCE, engine::InputBinding> action_list;

  // The picture of a joypad button or key code; "" when the game has none.
  static std::string picture_path(InputSource::SOURCE source, int code);
  void show_source(InputSource::SOURCE source);

  engine::ui::TextureRect* texture_rect;
  // The stand-in for a binding without a picture: a key cap and the name on it.
  engine::ui::Panel* key_cap;
  engine::ui::Label* key_name;

 protected:
  void _ready() override;

 private:
  void read_bindings();

  InputSource::SOURCE shown_ = InputSource::KEYBOARD;
  // The width the layout gives the pictures.
  float picture_width_ = 0.0f;
  engine::ScopedConnection source_connection_;
};

}  // namespace game
