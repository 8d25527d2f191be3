#pragma once
// The interface of one window. It knows the root controls of the tree (controls
// whose parent is not a control), lays them out every frame, owns the focus (one
// focus owner), tracks the control under the pointer, keeps the stack of open popups
// and shows tooltips. Every input event goes to `input` first; it returns true when
// a control used the event, which then must not reach the game. The program puts one
// under the tree's root; it takes the input layer's interface stage by itself.
//
// Routing:
// - Pointer (mouse and touch): the topmost visible control under the pointer whose
//   mouse filter is not IGNORE gets the press; a PASS control hands what it does not
//   accept to its parent, a STOP control ends the search (it counts as handled). The
//   control that took a press keeps the pointer (motion, release) until the button
//   is let go. The wheel goes up through STOP controls to the first that scrolls.
//   While a modal popup is open, presses outside it reach nothing below. Touch comes
//   as the platform's emulated mouse and leaves no hover behind.
// - Keys, text and actions go to the focus owner, then up its ancestors. What they
//   leave is navigation: "ui_up/down/left/right" move the focus to the explicit
//   neighbour or else to the nearest focusable control in that direction;
//   "ui_focus_next/prev" to the explicit next/previous or else the next one in tree
//   order (wrapping). A directional move that finds nothing stays put, unless an
//   ancestor has `focus_wrap`, inside which it wraps to the far side. Moves stay in
//   the top modal popup when one is open, else in the focus owner's root control.
//   Navigation counts as used whenever a control has the focus, moved or not, except
//   for a control focused by the pointer only (focus mode CLICK: HUD buttons), which
//   leaves the arrows to the game. With no focus owner the arrows belong to the game,
//   unless a modal popup is open: then they focus its first control.
//   "ui_cancel" left unused closes the top popup that allows it.
//
// Bindings the interface expects (`InputMap::add_default_ui_actions` makes them):
//   ui_accept      Enter, keypad Enter, Space; joypad A (bottom face button)
//   ui_cancel      Escape, Android back; joypad B (right face button)
//   ui_up/down/left/right  arrow keys; joypad d-pad and left stick
// Read from the keys themselves: Tab / Shift+Tab (next / previous), Page Up / Page
// Down (scroll containers). Actions "ui_focus_next", "ui_focus_prev", "ui_page_up"
// and "ui_page_down" in the map add bindings of their own (joypad shoulders).
//
// Canvas layers: roots under a higher layer are hit first, as they are drawn on top;
// the pointer reaches each root through its layer's transform (or the camera's for a
// control in the world). Tooltips show in a layer of their own above all others.
//
// The Gui runs while the tree is paused (process mode ALWAYS): screens open over a
// paused game.

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/control.h"

namespace engine::ui {

class Popup;
class TooltipPanel;

class Gui : public Node {
 public:
  static constexpr Vec2 DEFAULT_SCREEN_SIZE{480.0f, 270.0f};

  explicit Gui(std::string name = "gui");
  ~Gui() override;

  // The Gui of the tree (the first one added), null when there is none.
  static Gui* find(const SceneTree* tree);

  // The logical screen: root controls are anchored against it.
  Vec2 get_screen_size() const { return screen_size_; }
  // The one way the interface follows a new screen (a window resized, turned or made
  // fullscreen; a SCREEN_RESIZE input event lands here): open popups are placed
  // again, every control is laid out at once, within the frame, and the focus stays
  // where it was.
  void set_screen_size(Vec2 size);
  // The top of every theme lookup.
  std::shared_ptr<Theme> theme;

  // Takes one event (pointer in screen space); true when the interface used it.
  bool input(const UiEvent& event);
  // Takes an event of the input layer; marks it handled when a control used it.
  // Joypad presses count once per push: a held direction repeats after
  // `joypad_repeat_delay`, every `joypad_repeat_interval`.
  bool input(const InputEvent& event);
  // Takes `input`'s interface stage from now on (the Gui attaches to the current
  // Input when it enters the tree, if there is one).
  void attach_input(Input& input);
  double joypad_repeat_delay = 0.4;
  double joypad_repeat_interval = 0.12;

  // --- Focus ---------------------------------------------------------------------
  Control* get_focus_owner() const { return focus_owner_.get(); }
  // Gives the focus to `control` (null drops it). Controls that can't take the
  // focus are refused: false.
  bool set_focus_owner(Control* control);
  // Moves the focus as the action would (UP, DOWN, LEFT, RIGHT, FOCUS_NEXT,
  // FOCUS_PREV); false when it stayed.
  bool move_focus(UiAction direction);
  // Where a directional move from `from` lands (explicit neighbour or search), null
  // when nowhere.
  Control* find_focus_target(const Control& from, UiAction direction) const;
  // Emitted with the new owner (null when the focus is dropped).
  Signal<Control*> focus_owner_changed;

  // --- Pointer -------------------------------------------------------------------
  Vec2 get_mouse_position() const { return mouse_position_; }
  Control* get_hovered() const { return hovered_.get(); }
  // The control a press at `screen` would reach first (modal popups respected).
  Control* control_at(Vec2 screen);
  // A point of the screen in the space of the control's canvas layer (its root's
  // space): the layer's transform undone, or the camera's for controls in the world.
  Vec2 to_layer(const Control& control, Vec2 screen) const;

  // --- Popups ----------------------------------------------------------------------
  // The open popups, oldest first.
  std::vector<Popup*> get_open_popups() const;
  Popup* get_top_popup() const;
  Popup* get_top_modal_popup() const;

  // --- Tooltips --------------------------------------------------------------------
  double tooltip_delay = 0.5;
  // The tooltip being shown ("" when none).
  const std::string& get_tooltip_text() const;

  // Seconds since the Gui started (unscaled): caret blink and tooltips.
  double get_time() const { return time_; }
  // Lays every root control out against the screen (also runs at every frame's end).
  void update_layout();

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

 private:
  friend class Control;
  friend class Popup;

  void control_entered(Control* control);
  void control_exiting(Control* control);
  void control_hidden(Control* control);
  void popup_shown(Popup* popup);
  void popup_hidden(Popup* popup);
  void accept_current_event() { event_accepted_ = true; }

  bool pointer_input(const UiEvent& event);
  bool key_input(const UiEvent& event);
  // Sends the event to `target`, then up its ancestors while nobody accepts it.
  // Returns the control that stopped it (accepted or STOP), null when none did.
  Control* deliver_pointer(Control* target, UiEvent event);
  bool deliver_to(Control* control, UiEvent& event);
  // The deepest control under `point` (in `control`'s layer space).
  Control* hit(Control* control, Vec2 point) const;
  Control* hit_roots(Vec2 screen, bool& blocked);
  void set_hovered(Control* control);
  void drop_stale_state();
  // The roots in hit order, the topmost first (into sorted_roots_).
  void sort_roots();
  void update_tooltip(double delta);
  void repeat_joypad(double delta);
  Control* focus_scope(const Control& from) const;

  std::vector<Handle<Control>> roots_;
  std::vector<Control*> sorted_roots_;
  std::vector<Handle<Popup>> popups_;

  Handle<Control> focus_owner_;
  Handle<Control> hovered_;
  Handle<Control> pointer_grab_;
  int grab_button_ = 0;
  int swallowed_button_ = 0;
  Vec2 mouse_position_;
  bool event_accepted_ = false;
  bool in_layout_ = false;

  Vec2 screen_size_ = DEFAULT_SCREEN_SIZE;
  Input* input_ = nullptr;
  ScopedConnection input_connection_;
  ScopedConnection screen_connection_;
  uint32_t joy_held_ = 0;
  double joy_repeat_ = 0.0;

  CanvasLayer* tooltip_layer_ = nullptr;
  TooltipPanel* tooltip_ = nullptr;
  Handle<Control> tooltip_source_;
  double tooltip_wait_ = 0.0;
  bool tooltip_for_focus_ = false;
  double time_ = 0.0;
  Connection frame_end_connection_;
};

}  // namespace engine::ui
