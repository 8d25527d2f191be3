/*
 * Passes the node's frame and draw callbacks on to replaceable function objects, so one node class
 * serves different drawing commands. An unset handler is skipped.
 */
#if GAME_DEVELOPER_BUILD

#include "src/debug/popup/debug_console/command_handler/console_command_handler.h"

#include "engine/core/scene_registry.h"

namespace game {

namespace {

const engine::SceneRegistration kConsoleCommandHandlerScene{
    ConsoleCommandHandler::SCENE, [] { return std::make_unique<ConsoleCommandHandler>(); }};

// Over the map and the bodies.
constexpr int Z_INDEX = 100;

}  // namespace

ConsoleCommandHandler::ConsoleCommandHandler() : engine::Node2D("console_command_handler") {
  set_drawing();
  z_index = Z_INDEX;
}

engine::Vec2 ConsoleCommandHandler::to_local(engine::Vec2 world) const {
  // Inverting the global transform also undoes what the parents contribute, so a handler can draw
  // at a world position wherever the node hangs.
  return get_global_transform().affine_inverse().xform(world);
}

void ConsoleCommandHandler::_process(double delta) {
  if (process_handler) process_handler(*this, delta);
}

void ConsoleCommandHandler::_draw(engine::Canvas& canvas) {
  if (draw_handler) draw_handler(*this, canvas);
}

}  // namespace game

#endif
