#pragma once
// A tree with a Gui and a full-screen root control, and short ways to inject the
// events a player makes.

#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/text/font_stack.h"
#include "engine/ui/gui.h"

namespace engine::ui {

// Spleen 6x12: every glyph 6 pixels wide, lines 12 high.
inline std::shared_ptr<const FontStack> test_font() {
  static const auto font = std::make_shared<const FontStack>(
      FontStack{Font::load(GAME_SOURCE_DIR "/assets/fonts/spleen_6x12.json")});
  return font;
}

struct UiFixture {
  SceneTree tree;
  Gui* gui;
  Control* root;

  UiFixture() {
    gui = tree.get_root()->add_child(std::make_unique<Gui>());
    gui->theme->set_default_font(test_font());
    root = tree.get_root()->add_child(std::make_unique<Control>("root"));
    root->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    root->mouse_filter = MouseFilter::IGNORE;
  }

  template <class T>
  T* add(std::unique_ptr<T> control, Control* parent = nullptr) {
    return (parent ? parent : root)->add_child(std::move(control));
  }

  // Press and release at `at`; true when the interface took the release.
  bool click(Vec2 at) {
    gui->input(UiEvent::mouse_button(at, true));
    return gui->input(UiEvent::mouse_button(at, false));
  }
  bool action(UiAction a) {
    const bool used = gui->input(UiEvent::action(a, true));
    gui->input(UiEvent::action(a, false));
    return used;
  }
  bool key(int keycode, bool shift = false, bool ctrl = false) {
    UiEvent e = UiEvent::key_event(keycode, true);
    e.shift = shift;
    e.ctrl = ctrl;
    const bool used = gui->input(e);
    e.pressed = false;
    gui->input(e);
    return used;
  }
  bool type(const std::string& text) { return gui->input(UiEvent::text_input(text)); }
  void layout() { gui->update_layout(); }
};

}  // namespace engine::ui
