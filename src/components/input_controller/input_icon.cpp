/*
 * Draws the binding of one action for the input source in use. read_bindings copies the stored
 * bindings into action_list; show_source looks the source up there and shows either a shipped
 * picture or a key cap with a name. _ready runs both once, then a change of source calls
 * show_source alone, while a change of bindings or language runs both again.
 */
#include "src/components/input_controller/input_icon.h"

#include <algorithm>

#include "engine/render/texture_store.h"
#include "engine/text/text_layout.h"
#include "engine/ui/style_box_flat.h"
#include "src/core/global.h"
#include "src/core/key_bindings.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"

namespace game {
namespace {

using engine::InputBinding;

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

// The key cap's look, from the space bar's picture: a light face, a dark outline.
constexpr engine::Color CAP_FACE = engine::Color::rgba8(0xd8, 0xd0, 0xdc);
constexpr engine::Color CAP_OUTLINE = engine::Color::rgba8(0x1c, 0x14, 0x22);
constexpr engine::Color CAP_TEXT = engine::Color::rgba8(0x2c, 0x20, 0x34);
// Added once to the measured width; the name is centred, so 3 pixels stay free on either side.
constexpr float CAP_PADDING = 6.0f;

}  // namespace

InputIcon::InputIcon() : engine::ui::Control("input_icon") {
  mouse_filter = engine::ui::MouseFilter::IGNORE;
  texture_rect = add_child(std::make_unique<engine::ui::TextureRect>("texture_rect"));
  texture_rect->mouse_filter = engine::ui::MouseFilter::IGNORE;
  texture_rect->set_anchors_preset(engine::ui::LayoutPreset::FULL_RECT);
  key_cap = add_child(std::make_unique<engine::ui::Panel>("key_cap"));
  key_cap->mouse_filter = engine::ui::MouseFilter::IGNORE;
  key_cap->set_anchors_preset(engine::ui::LayoutPreset::FULL_RECT);
  key_cap->add_stylebox_override("panel", std::make_shared<engine::ui::StyleBoxFlat>(CAP_FACE, CAP_OUTLINE));
  key_name = key_cap->add_child(std::make_unique<engine::ui::Label>("key_name"));
  key_name->mouse_filter = engine::ui::MouseFilter::IGNORE;
  key_name->set_anchors_preset(engine::ui::LayoutPreset::FULL_RECT);
  key_name->horizontal_alignment = engine::TextAlign::CENTER;
  key_name->vertical_alignment = engine::ui::VerticalAlign::CENTER;
  key_name->add_color_override("font_color", CAP_TEXT);
  key_cap->hide();
}

// Source and code must both match: joypad button 2 has a picture, while button 1 gives "" and so
// ends up as a key cap.
std::string InputIcon::picture_path(InputSource::SOURCE source, int code) {
  for (const Picture& p : kPictures) {
    if (p.source == source && p.code == code) return p.path;
  }
  return {};
}

void InputIcon::_ready() {
  // Must be read before the first show_source, which may widen the minimum size for a long name.
  picture_width_ = custom_minimum_size.x;
  read_bindings();
  InputSource& tracking = input_source();
  // Set even if this source has no binding yet, so that binding one later makes the icon show it.
  shown_ = tracking.source;
  show_source(tracking.source);
  source_connection_ = tracking.input_source_changed.connect(this, &InputIcon::show_source);
  global().settings_changed.connect(this, [this](const std::string& category, const std::string& key) {
    // The language counts too, because the key cap's font is chosen by it.
    if (category != key_bindings::SECTION && !(category == "general" && key == "language")) return;
    read_bindings();
    show_source(shown_);
  });
}

void InputIcon::read_bindings() {
  // From the stored bindings rather than the input map, which may not have taken them yet.
  const ActionBindings bindings = key_bindings::stored(settings(), ACTION);
  // Emptied first, or a binding that was taken away would live on. Only keyboard and joypad get
  // entries, so a switch to touch leaves the icon unchanged.
  action_list.clear();
  if (!bindings.keys.empty()) action_list[InputSource::KEYBOARD] = bindings.keys.front();
  if (bindings.pad_button)
    action_list[InputSource::JOYPAD] = InputBinding::joypad_button(*bindings.pad_button);
}

void InputIcon::show_source(InputSource::SOURCE source) {
  auto entry = action_list.find(source);
  if (entry == action_list.end()) return;
  shown_ = source;
  const InputBinding& binding = entry->second;
  // Codes of other binding kinds are not looked up, as an equal number could belong to a key;
  // those go straight to the key cap.
  const bool by_name =
      binding.kind == InputBinding::Kind::KEY || binding.kind == InputBinding::Kind::JOYPAD_BUTTON;
  const std::string path = by_name ? picture_path(source, binding.code) : std::string();
  texture_rect->set_visible(!path.empty());
  key_cap->set_visible(path.empty());
  // Back to the layout's width first; otherwise a picture shown after a wide key cap would keep
  // the cap's width.
  custom_minimum_size.x = picture_width_;
  if (!path.empty()) {
    texture_rect->texture = engine::TextureRegion::whole(engine::TextureStore::instance().get(path));
    return;
  }
  const std::string name = source == InputSource::JOYPAD ? key_bindings::pad_button_name(binding.code)
                                                         : key_bindings::key_name(binding);
  const auto font = ui_font(UiFontSize::SMALL, settings().get_language());
  key_name->add_font_override(font);
  // The name sets the width only when it needs more than the picture: at a picture width of 16, a
  // name 30 wide gives 36, and one 8 wide leaves 16.
  key_name->set_text(name);
  // A long name widens the cap; the row around it makes room.
  if (font)
    custom_minimum_size.x = std::max(picture_width_, engine::measure_text(*font, name).x + CAP_PADDING);
}

}  // namespace game
