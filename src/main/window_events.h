#pragma once
// The window's own changes reach the game as input events, like the player's: the
// logical screen's new size, and the focus lost or back. A replay plays the ones it
// recorded instead.

namespace engine {
class Input;
class Window;
}  // namespace engine

namespace game {

// Also tells the game the screen's size now.
void forward_window_events(engine::Window& window, engine::Input& input);

}  // namespace game
