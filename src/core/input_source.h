#pragma once
// Tracks which input source the player used last (joypad, touch or keyboard), shows
// the mouse cursor for the mouse and hides it for the joypad, and installs the game's
// default bindings of its input actions. Runs while the game is paused.

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {
class Input;
struct InputEvent;
}  // namespace engine

namespace game {

class InputSource : public engine::Node {
 public:
  // Numbered from 0 in this order.
  enum SOURCE { JOYPAD, TOUCH, KEYBOARD };

  InputSource();

  SOURCE source = KEYBOARD;
  // Emitted only when the source really changes.
  engine::Signal<SOURCE> input_source_changed;

  // Watches `input`'s events and gives its map the game's bindings. Entering a tree
  // attaches to the input open then, if any.
  void attach(engine::Input& input);

  // A joypad event hides the mouse cursor; a mouse event shows it.
  static void apply_cursor_rule(engine::Input& input, const engine::InputEvent& event);

 protected:
  void _enter_tree() override;

 private:
  void _on_input_event(const engine::InputEvent& event);
  void set_source(SOURCE value);

  engine::ScopedConnection input_connection_;
  engine::ScopedConnection bindings_connection_;
  engine::Input* input_ = nullptr;
};

}  // namespace game
