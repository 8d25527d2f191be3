#pragma once
// The drawing node of a debug console draw command while it is on: placed in the game
// scene's root, it calls its process handler every frame (when it has one) and its
// draw handler whenever it is drawn, which draws on it. Handlers turn world positions
// into the node's own space themselves.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node2d.h"

namespace engine {
class Canvas;
}

namespace game {

class ConsoleCommandHandler : public engine::Node2D {
 public:
  static constexpr const char* SCENE =
      "src/debug/popup/debug_console/command_handler/console_command_handler";

  using ProcessHandler = std::function<void(ConsoleCommandHandler&, double)>;
  using DrawHandler = std::function<void(ConsoleCommandHandler&, engine::Canvas&)>;

  ConsoleCommandHandler();

  ProcessHandler process_handler;
  DrawHandler draw_handler;
  std::vector<std::string> args;

  // A world position in the node's own space.
  engine::Vec2 to_local(engine::Vec2 world) const;

  // Drawn whenever it is visible.
  void _draw(engine::Canvas& canvas) override;

 protected:
  void _process(double delta) override;
};

}  // namespace game
