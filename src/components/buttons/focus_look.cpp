/*
 * Builds the hidden focus ring that a button adds to itself and then shows or hides as the focus
 * comes and goes.
 */
#include "src/components/buttons/focus_look.h"

#include <memory>

#include "engine/render/texture_store.h"
#include "engine/ui/style_box_texture.h"

namespace game::focus_look {

namespace {

// The frame's corners, kept whole when it stretches.
constexpr int PATCH = 3;

}  // namespace

engine::ui::Panel* add_frame(engine::ui::Control& button) {
  using namespace engine::ui;
  auto* frame = button.add_child(std::make_unique<Panel>("selected"));
  // The ring lies over the button, so it must let the mouse through.
  frame->mouse_filter = MouseFilter::IGNORE;
  frame->add_stylebox_override(
      "panel", std::make_shared<StyleBoxTexture>(engine::TextureStore::instance().get(FRAME), PATCH));
  frame->modulate = COLOR;
  frame->hide();
  return frame;
}

}  // namespace game::focus_look
