/*
 * Passes input events to the cursor rule of InputSource from the moment the node enters the tree.
 */
#include "src/components/input_controller/mouse_mode.h"

#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "src/core/input_source.h"

namespace game {
namespace {

const engine::SceneRegistration kMouseModeScene{MouseMode::SCENE,
                                                [] { return std::make_unique<MouseMode>(); }};

}  // namespace

MouseMode::MouseMode() : engine::Node("mouse_mode") {
  set_process_mode(engine::ProcessMode::ALWAYS);
}

void MouseMode::_enter_tree() {
  engine::Input* input = engine::Input::current();
  if (!input) return;
  // The captured pointer is the very object whose signal runs the lambda, so it is alive whenever
  // the lambda is called.
  input_connection_ = input->input_event.connect(
      this, [input](const engine::InputEvent& event) { InputSource::apply_cursor_rule(*input, event); });
}

}  // namespace game
