#include "src/core/input_source.h"

namespace game {

// Keeps tracking while the game is paused: the pause screen is played with it.
InputSource::InputSource() : engine::Node("InputSource") {
  set_process_mode(engine::ProcessMode::ALWAYS);
}

}  // namespace game
