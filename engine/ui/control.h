#pragma once
// The base of every interface element: a rectangle placed against its parent by
// anchors and offsets (or by a container that owns its placement), a minimum size,
// size flags read by containers, a mouse filter, a focus mode with explicit
// neighbours, a tooltip and a theme. Input reaches a control through the `Gui` of
// its tree (hit-testing for the pointer, the focus owner for keys and actions); the
// control answers in `_gui_input` and calls `accept_event` for what it used.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/canvas_item.h"
#include "engine/math/rect2.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Gui;

enum Side : int { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };

// Bits of `size_flags_horizontal` / `size_flags_vertical`, read by containers.
enum SizeFlags : int {
  SIZE_SHRINK_BEGIN = 0,
  SIZE_FILL = 1,
  SIZE_EXPAND = 2,
  SIZE_EXPAND_FILL = SIZE_FILL | SIZE_EXPAND,
  SIZE_SHRINK_CENTER = 4,
  SIZE_SHRINK_END = 8,
};

enum class MouseFilter {
  STOP,    // takes pointer events that hit it; they go no further
  PASS,    // takes them; what it does not accept goes on to its parent
  IGNORE,  // never hit (its children still are)
};

enum class FocusMode {
  NONE,   // never focused
  CLICK,  // focused by the pointer only
  ALL,    // by the pointer, keys and the joypad
};

// Where a control grows when its minimum size is larger than its anchored rect.
enum class GrowDirection { BEGIN, END, BOTH };

enum class LayoutPreset {
  TOP_LEFT,
  TOP_RIGHT,
  BOTTOM_LEFT,
  BOTTOM_RIGHT,
  CENTER_LEFT,
  CENTER_TOP,
  CENTER_RIGHT,
  CENTER_BOTTOM,
  CENTER,
  LEFT_WIDE,
  TOP_WIDE,
  RIGHT_WIDE,
  BOTTOM_WIDE,
  VCENTER_WIDE,
  HCENTER_WIDE,
  FULL_RECT,
};

class Control : public CanvasItem {
 public:
  explicit Control(std::string name = {});
  ~Control() override;

  // Popups are tried first by hit-testing and bound focus moves.
  bool is_popup() const { return popup_; }

  // --- Placement --------------------------------------------------------------
  // Anchors are fractions of the parent's rect (0 left/top, 1 right/bottom); offsets
  // are pixels from the anchors. A container ignores both and places its children.
  void set_anchor(Side side, float anchor);
  float get_anchor(Side side) const { return anchors_[side]; }
  void set_offset(Side side, float offset);
  float get_offset(Side side) const { return offsets_[side]; }
  void set_anchors_preset(LayoutPreset preset);
  // Offsets that put the current minimum size at the preset's place, `margin` in.
  void set_offsets_preset(LayoutPreset preset, float margin = 0.0f);
  void set_anchors_and_offsets_preset(LayoutPreset preset, float margin = 0.0f);
  GrowDirection grow_horizontal = GrowDirection::END;
  GrowDirection grow_vertical = GrowDirection::END;

  // The rect in the parent's space, as the last layout (or a setter) left it.
  Vec2 get_position() const { return position_; }
  Vec2 get_size() const { return size_; }
  Rect2 get_rect() const { return {position_, size_}; }
  Vec2 get_end() const { return position_ + size_; }
  // Keeps the anchors and moves the offsets so that the rect becomes this.
  void set_position(Vec2 position);
  void set_size(Vec2 size);
  void set_rect(const Rect2& rect);
  // In the space of the control's canvas layer: the screen, for the HUD and menus.
  Rect2 get_global_rect() const;
  Vec2 get_global_position() const { return get_global_transform().origin; }
  void set_global_position(Vec2 position);
  // Scale about `pivot_offset` (from the top-left corner); applies to children too.
  Vec2 scale{1.0f, 1.0f};
  Vec2 pivot_offset;
  Transform2D get_transform() const override;
  // The rect this control is placed against: its parent control's, or the screen's.
  Vec2 get_parent_area_size() const;

  // --- Minimum size and container hints ----------------------------------------
  Vec2 custom_minimum_size;
  // The size the content needs (text, frame, children for containers).
  virtual Vec2 get_minimum_size() const { return {}; }
  // The larger of the custom minimum size and the content's, per axis.
  Vec2 get_combined_minimum_size() const;
  int size_flags_horizontal = SIZE_FILL;
  int size_flags_vertical = SIZE_FILL;
  float size_flags_stretch_ratio = 1.0f;
  // Containers leave a top-level control alone (popups inside a layout).
  bool top_level = false;

  // --- Visibility ----------------------------------------------------------------
  // These emit `visibility_changed` (and `hidden`) at once; a direct write of
  // `visible` is noticed by the next layout pass.
  void set_visible(bool visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }

  // --- Pointer -----------------------------------------------------------------
  MouseFilter mouse_filter = MouseFilter::STOP;
  // Shown by the Gui after the pointer rests on the control (or the joypad focuses it).
  std::string tooltip_text;
  // Children are drawn and hit only inside the rect.
  bool clip_contents = false;
  // Hit test in the control's own space.
  virtual bool has_point(Vec2 local) const;
  bool is_hovered() const { return hovered_; }

  // --- Focus ---------------------------------------------------------------------
  FocusMode focus_mode = FocusMode::NONE;
  // Visible, focusable and enabled; disabled buttons say no.
  virtual bool can_take_focus() const;
  // Takes the focus of its Gui (nothing happens when it can't take the focus).
  void grab_focus();
  void release_focus();
  bool has_focus() const;
  // Explicit neighbours win over the geometric search (null: search).
  void set_focus_neighbour(Side side, const Control* control) { neighbours_[side] = control; }
  Control* get_focus_neighbour(Side side) const { return neighbours_[side].get(); }
  void set_focus_next(const Control* control) { focus_next_ = control; }
  Control* get_focus_next() const { return focus_next_.get(); }
  void set_focus_previous(const Control* control) { focus_previous_ = control; }
  Control* get_focus_previous() const { return focus_previous_.get(); }
  // A directional move that finds nothing wraps around inside this control's rect
  // (the nearest ancestor that asks for it); without one the focus stays.
  bool focus_wrap = false;

  // The Gui of this control's tree (null outside a tree or without one).
  Gui* get_gui() const;

  // --- Theme ---------------------------------------------------------------------
  // Lookups go from this control up through its ancestors' themes to the Gui's
  // default theme. Overrides set on the control itself come first.
  std::shared_ptr<Theme> theme;
  void add_color_override(std::string name, Color color);
  void add_constant_override(std::string name, int value);
  void add_stylebox_override(std::string name, std::shared_ptr<StyleBox> style);
  void add_font_override(std::shared_ptr<const FontStack> font);
  void clear_overrides();
  Color get_theme_color(std::string_view name) const;
  int get_theme_constant(std::string_view name) const;
  const StyleBox* get_theme_stylebox(std::string_view name) const;
  // The font stack to draw text with; null when no theme has one.
  const std::shared_ptr<const FontStack>& get_theme_font() const;
  // The theme type this control reads ("Button", "Label"...): `<type>/<name>` first,
  // then plain `<name>`.
  virtual std::string_view theme_type() const { return "Control"; }

  // --- Input ---------------------------------------------------------------------
  // Marks the event being delivered as handled: it goes to no other control nor the game.
  void accept_event();
  // Lays out this control's subtree now against its current rect (the Gui does this
  // every frame; tests and code that measure right after building call it). Passes
  // repeat while they resize something, at most MAX_LAYOUT_PASSES.
  void update_layout();
  static constexpr int MAX_LAYOUT_PASSES = 4;
  // Counts every size change made by layouts, program-wide.
  static uint64_t resize_count();
  // While one lives, minimum sizes are measured once per control (a layout pass
  // asks for each at every level of nesting).
  class LayoutPass {
   public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

   private:
    uint64_t outer_;
  };

  Signal<> resized;
  Signal<> focus_entered;
  Signal<> focus_exited;
  Signal<> mouse_entered;
  Signal<> mouse_exited;
  Signal<> visibility_changed;
  Signal<> hidden;
  Signal<const UiEvent&> gui_input;

  static const PropertyTable& class_properties();
  const PropertyTable& property_table() const override { return class_properties(); }

 protected:
  // Handles an event aimed at this control (the pointer is in local space).
  virtual void _gui_input(const UiEvent& /*event*/) {}
  // Places the children; the default places controls by their anchors and offsets.
  virtual void _layout_children();
  virtual void _resized() {}
  virtual void _visibility_changed() {}
  virtual void _focus_entered() {}
  virtual void _focus_exited() {}
  virtual void _mouse_entered() {}
  virtual void _mouse_exited() {}
  // Joins and leaves the Gui's list of roots.
  void _engine_enter_tree() override;
  void _engine_exit_tree() override;

  // For containers: gives `child` the rect (in this control's space).
  static void fit_child_in_rect(Control& child, Rect2 rect);
  // The rect from the anchors and offsets against a parent of `parent_size`.
  Rect2 anchored_rect(Vec2 parent_size) const;
  // Takes the rect a layout gives (emits `resized` when the size changes).
  void set_rect_from_layout(Rect2 rect);
  // For constructors of controls that start hidden (popups): no signal.
  void start_hidden() { visible = last_visible_ = false; }
  void mark_as_popup() { popup_ = true; }
  // Called on each ancestor of a control that takes the focus (scroll containers
  // bring it into view).
  virtual void _descendant_focused(Control& /*focused*/) {}

 private:
  friend class Gui;
  friend class Container;

  void layout_pass();
  void notice_visibility();
  // Calls `fn` on each theme from the overrides up to the Gui's until it returns non-null.
  template <class F>
  auto find_in_themes(F fn) const -> decltype(fn(std::declval<const Theme&>()));

  std::array<float, 4> anchors_{0, 0, 0, 0};
  std::array<float, 4> offsets_{0, 0, 0, 0};
  Vec2 position_;
  Vec2 size_;
  bool last_visible_ = true;
  bool popup_ = false;
  mutable Vec2 min_cache_;
  mutable uint64_t min_cache_pass_ = 0;
  bool hovered_ = false;
  std::array<Handle<Control>, 4> neighbours_;
  Handle<Control> focus_next_;
  Handle<Control> focus_previous_;
  Theme overrides_;
};

// The node as a control, or null: a flag test, cheap on the walks of layout and input.
inline Control* as_control(Node* node) {
  return node && node->is_control() ? static_cast<Control*>(node) : nullptr;
}
inline const Control* as_control(const Node* node) {
  return node && node->is_control() ? static_cast<const Control*>(node) : nullptr;
}

}  // namespace engine::ui
