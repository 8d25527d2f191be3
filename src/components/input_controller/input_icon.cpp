#include "src/components/input_controller/input_icon.h"

#include "engine/input/input.h"
#include "engine/render/texture_store.h"
#include "src/core/services.h"

namespace game {
namespace {

struct Picture {
  InputSource::SOURCE source;
  int code;
  const char* path;
};
// The pictures the game ships: joypad buttons 0 and 2, and the space bar.
constexpr Picture kPictures[] = {
    {InputSource::JOYPAD, 0, "assets/input/button_0.png"},
    {InputSource::JOYPAD, 2, "assets/input/button_2.png"},
    {InputSource::KEYBOARD, 32, "assets/input/32.png"},
};

}  // namespace

InputIcon::InputIcon() : engine::ui::Control("input_icon") {
  mouse_filter = engine::ui::MouseFilter::IGNORE;
  texture_rect = add_child(std::make_unique<engine::ui::TextureRect>("texture_rect"));
  texture_rect->mouse_filter = engine::ui::MouseFilter::IGNORE;
  texture_rect->set_anchors_preset(engine::ui::LayoutPreset::FULL_RECT);
}

std::string InputIcon::picture_path(InputSource::SOURCE source, int code) {
  for (const Picture& p : kPictures) {
    if (p.source == source && p.code == code) return p.path;
  }
  return {};
}

void InputIcon::_ready() {
  if (const engine::Input* input = engine::Input::current()) {
    for (const engine::InputBinding& binding : input->get_input_map().action_get_events(ACTION)) {
      if (binding.kind == engine::InputBinding::Kind::KEY) action_list[InputSource::KEYBOARD] = binding.code;
      if (binding.kind == engine::InputBinding::Kind::JOYPAD_BUTTON)
        action_list[InputSource::JOYPAD] = binding.code;
    }
  }
  InputSource& tracking = input_source();
  show_source(tracking.source);
  source_connection_ = tracking.input_source_changed.connect(this, &InputIcon::show_source);
}

void InputIcon::show_source(InputSource::SOURCE source) {
  auto entry = action_list.find(source);
  if (entry == action_list.end()) return;
  const std::string path = picture_path(source, entry->second);
  if (path.empty()) return;
  texture_rect->texture = engine::TextureRegion::whole(engine::TextureStore::instance().get(path));
}

}  // namespace game
