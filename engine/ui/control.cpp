/*
 * Turns anchors, offsets and minimum sizes into rects, and carries the visibility, focus and theme
 * lookups of a control. update_layout() runs layout_pass() from a control down: each visible
 * control places its children through _layout_children(), then they do the same. Size changes end
 * in set_rect_from_layout(), which counts them in `resizes`, and passes repeat until that count
 * stands still or the cap is reached. The counters are shared by all controls.
 */
#include "engine/ui/control.h"

#include <cmath>

#include "engine/core/property_field.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"

namespace engine::ui {

namespace {

uint64_t resizes = 0;
uint64_t passes = 0;
uint64_t current_pass = 0;  // 0: no pass running

struct PresetAnchors {
  float left, top, right, bottom;
};

// Anchors are fractions of the parent's size. An equal pair pins that axis to a point, a differing
// pair stretches it between two.
PresetAnchors preset_anchors(LayoutPreset preset) {
  switch (preset) {
    case LayoutPreset::TOP_LEFT:
      return {0, 0, 0, 0};
    case LayoutPreset::TOP_RIGHT:
      return {1, 0, 1, 0};
    case LayoutPreset::BOTTOM_LEFT:
      return {0, 1, 0, 1};
    case LayoutPreset::BOTTOM_RIGHT:
      return {1, 1, 1, 1};
    case LayoutPreset::CENTER_LEFT:
      return {0, 0.5f, 0, 0.5f};
    case LayoutPreset::CENTER_TOP:
      return {0.5f, 0, 0.5f, 0};
    case LayoutPreset::CENTER_RIGHT:
      return {1, 0.5f, 1, 0.5f};
    case LayoutPreset::CENTER_BOTTOM:
      return {0.5f, 1, 0.5f, 1};
    case LayoutPreset::CENTER:
      return {0.5f, 0.5f, 0.5f, 0.5f};
    case LayoutPreset::LEFT_WIDE:
      return {0, 0, 0, 1};
    case LayoutPreset::TOP_WIDE:
      return {0, 0, 1, 0};
    case LayoutPreset::RIGHT_WIDE:
      return {1, 0, 1, 1};
    case LayoutPreset::BOTTOM_WIDE:
      return {0, 1, 1, 1};
    case LayoutPreset::VCENTER_WIDE:
      return {0.5f, 0, 0.5f, 1};
    case LayoutPreset::HCENTER_WIDE:
      return {0, 0.5f, 1, 0.5f};
    case LayoutPreset::FULL_RECT:
      return {0, 0, 1, 1};
  }
  return {0, 0, 0, 0};
}

// Anchors pinned together at the end or the middle grow the other way, so that a
// control keeps its place when its content grows.
GrowDirection grow_for(float begin, float end) {
  if (begin != end) return GrowDirection::END;
  if (begin == 1.0f) return GrowDirection::BEGIN;
  if (begin == 0.5f) return GrowDirection::BOTH;
  return GrowDirection::END;
}

// Offsets along one axis for a control of `length` at the anchors' place.
void preset_offsets(float a_begin, float a_end, float length, float margin, float& o_begin, float& o_end) {
  if (a_begin != a_end) {
    // Stretched: the anchors set the length, so `length` is unused and the margin is kept at both
    // edges.
    o_begin = margin;
    o_end = -margin;
  } else if (a_begin == 0.0f) {
    o_begin = margin;
    o_end = margin + length;
  } else if (a_begin == 1.0f) {
    o_begin = -margin - length;
    o_end = -margin;
  } else {
    // Centred: the margin plays no part, and a length of 31 gives -15 and 16, whole pixels that
    // still add up to 31.
    o_begin = -std::floor(length / 2.0f);
    o_end = o_begin + length;
  }
}

// Grows [begin, end) to at least `min_length` in the given direction.
void grow_span(float& begin, float& end, float min_length, GrowDirection grow) {
  const float missing = min_length - (end - begin);
  if (missing <= 0.0f) return;
  switch (grow) {
    case GrowDirection::END:
      end += missing;
      break;
    case GrowDirection::BEGIN:
      begin -= missing;
      break;
    case GrowDirection::BOTH:
      begin -= std::floor(missing / 2.0f);
      // Taken from begin, not by adding the other half, so the length is exact: 10 to 20 with a
      // minimum of 15 becomes 8 to 23.
      end = begin + min_length;
      break;
  }
}

}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {
  add_kind_flag(KIND_CONTROL);
}

void Control::_engine_enter_tree() {
  if (Gui* gui = get_gui()) gui->control_entered(this);
}

void Control::_engine_exit_tree() {
  if (Gui* gui = get_gui()) gui->control_exiting(this);
}

Control::~Control() = default;

const PropertyTable& Control::class_properties() {
  static const PropertyTable table{
      &CanvasItem::class_properties(),
      {field("custom_minimum_size", &Control::custom_minimum_size),
       field("size_flags_horizontal", &Control::size_flags_horizontal),
       field("size_flags_vertical", &Control::size_flags_vertical),
       field("size_flags_stretch_ratio", &Control::size_flags_stretch_ratio),
       field("tooltip_text", &Control::tooltip_text), field("scale", &Control::scale),
       field("pivot_offset", &Control::pivot_offset)}};
  return table;
}

// --- Placement ---------------------------------------------------------------------

void Control::set_anchor(Side side, float anchor) {
  anchors_[side] = anchor;
}

void Control::set_offset(Side side, float offset) {
  offsets_[side] = offset;
}

void Control::set_anchors_preset(LayoutPreset preset) {
  // Moves nothing by itself: offsets and the current rect stay until a layout or an offsets call
  // uses the new anchors.
  const PresetAnchors a = preset_anchors(preset);
  anchors_ = {a.left, a.top, a.right, a.bottom};
  grow_horizontal = grow_for(a.left, a.right);
  grow_vertical = grow_for(a.top, a.bottom);
}

void Control::set_offsets_preset(LayoutPreset preset, float margin) {
  // The anchors come from `preset`, not from anchors_, so the offsets fit when the same preset was
  // set before.
  const PresetAnchors a = preset_anchors(preset);
  const Vec2 min = get_combined_minimum_size();
  const Vec2 length{std::max(min.x, size_.x), std::max(min.y, size_.y)};
  preset_offsets(a.left, a.right, length.x, margin, offsets_[SIDE_LEFT], offsets_[SIDE_RIGHT]);
  preset_offsets(a.top, a.bottom, length.y, margin, offsets_[SIDE_TOP], offsets_[SIDE_BOTTOM]);
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, float margin) {
  set_anchors_preset(preset);
  set_offsets_preset(preset, margin);
  set_rect_from_layout(anchored_rect(get_parent_area_size()));
}

Vec2 Control::get_parent_area_size() const {
  if (const Control* parent = as_control(get_parent())) return parent->size_;
  if (const Gui* gui = get_gui()) return gui->get_screen_size();
  return Gui::DEFAULT_SCREEN_SIZE;
}

Rect2 Control::anchored_rect(Vec2 parent_size) const {
  float left = anchors_[SIDE_LEFT] * parent_size.x + offsets_[SIDE_LEFT];
  float top = anchors_[SIDE_TOP] * parent_size.y + offsets_[SIDE_TOP];
  float right = anchors_[SIDE_RIGHT] * parent_size.x + offsets_[SIDE_RIGHT];
  float bottom = anchors_[SIDE_BOTTOM] * parent_size.y + offsets_[SIDE_BOTTOM];
  const Vec2 min = get_combined_minimum_size();
  grow_span(left, right, min.x, grow_horizontal);
  grow_span(top, bottom, min.y, grow_vertical);
  // Whole pixels: the art is pixel art.
  left = std::round(left);
  top = std::round(top);
  right = std::round(right);
  bottom = std::round(bottom);
  // Edges are rounded, not the size, so controls sharing an edge stay flush; 10.4 to 20.6 becomes
  // 10 to 21, width 11.
  return {left, top, right - left, bottom - top};
}

void Control::set_position(Vec2 position) {
  const Vec2 parent = get_parent_area_size();
  // Solves anchored_rect() for the offsets: with the right anchor at 1, a parent 200 wide and a
  // right edge at 150, the offset is -50. Without this the next layout by anchors would move the
  // control back.
  offsets_[SIDE_LEFT] = position.x - anchors_[SIDE_LEFT] * parent.x;
  offsets_[SIDE_TOP] = position.y - anchors_[SIDE_TOP] * parent.y;
  offsets_[SIDE_RIGHT] = position.x + size_.x - anchors_[SIDE_RIGHT] * parent.x;
  offsets_[SIDE_BOTTOM] = position.y + size_.y - anchors_[SIDE_BOTTOM] * parent.y;
  position_ = position;
}

void Control::set_size(Vec2 size) {
  const Vec2 parent = get_parent_area_size();
  const Vec2 min = get_combined_minimum_size();
  size = {std::max(size.x, min.x), std::max(size.y, min.y)};
  offsets_[SIDE_RIGHT] = position_.x + size.x - anchors_[SIDE_RIGHT] * parent.x;
  offsets_[SIDE_BOTTOM] = position_.y + size.y - anchors_[SIDE_BOTTOM] * parent.y;
  set_rect_from_layout({position_, size});
}

void Control::set_rect(const Rect2& rect) {
  // Position first: set_size() derives the right and bottom offsets from position_.
  set_position(rect.position);
  set_size(rect.size);
}

Transform2D Control::get_transform() const {
  // Keeps the pivot in place while scaling: position 50, pivot 10 and scale 2 give origin 40, and
  // the pivot lands at 40 + 20 = 60, as unscaled.
  const Vec2 origin = position_ + pivot_offset - pivot_offset * scale;
  return {Vec2{scale.x, 0.0f}, Vec2{0.0f, scale.y}, origin};
}

Rect2 Control::get_global_rect() const {
  const Transform2D t = get_global_transform();
  return {t.origin, Vec2{size_.x * t.x.x, size_.y * t.y.y}};
}

void Control::set_global_position(Vec2 position) {
  Transform2D parent;
  if (const Node* p = get_parent(); p && p->is_canvas_item()) {
    parent = static_cast<const CanvasItem*>(p)->get_global_transform();
  }
  const Vec2 local = parent.affine_inverse().xform(position);
  // get_transform() adds this pivot shift again, so it is taken off here for the origin to land on
  // `position`.
  set_position(local - (pivot_offset - pivot_offset * scale));
}

Control::LayoutPass::LayoutPass() : outer_(current_pass) {
  // A fresh number outdates each cached minimum at once, without visiting the controls.
  current_pass = ++passes;
}

Control::LayoutPass::~LayoutPass() {
  // Passes can nest; the outer one gets its number back.
  current_pass = outer_;
}

Vec2 Control::get_combined_minimum_size() const {
  // Outside a pass the cache isn't used, since nothing here tells it of a changed text or theme.
  // Within one, containers at several levels ask for the same minimum, and without the cache a
  // deep tree would be measured over and over.
  if (current_pass != 0 && min_cache_pass_ == current_pass) return min_cache_;
  const Vec2 content = get_minimum_size();
  const Vec2 min{std::max(content.x, custom_minimum_size.x), std::max(content.y, custom_minimum_size.y)};
  if (current_pass != 0) {
    min_cache_ = min;
    min_cache_pass_ = current_pass;
  }
  return min;
}

// --- Visibility -----------------------------------------------------------------------

void Control::set_visible(bool v) {
  // `visible` can also be assigned directly; last_visible_ is what was last announced, so a call
  // with the same value still announces such a change.
  if (visible == v && last_visible_ == v) return;
  visible = v;
  notice_visibility();
}

void Control::notice_visibility() {
  if (visible == last_visible_) return;
  // Set before the callbacks, so one that calls back in here doesn't announce the same change
  // twice.
  last_visible_ = visible;
  if (!visible && hovered_) {
    hovered_ = false;
    _mouse_exited();
    mouse_exited.emit();
  }
  if (Gui* gui = get_gui(); gui && !visible) gui->control_hidden(this);
  _visibility_changed();
  visibility_changed.emit();
  if (!visible) hidden.emit();
}

bool Control::has_point(Vec2 local) const {
  return Rect2{{}, size_}.has_point(local);
}

// --- Focus ----------------------------------------------------------------------------

bool Control::can_take_focus() const {
  return focus_mode != FocusMode::NONE && is_inside_tree() && is_visible_in_tree();
}

void Control::grab_focus() {
  if (Gui* gui = get_gui()) gui->set_focus_owner(this);
}

void Control::release_focus() {
  if (Gui* gui = get_gui(); gui && gui->get_focus_owner() == this) gui->set_focus_owner(nullptr);
}

bool Control::has_focus() const {
  const Gui* gui = get_gui();
  return gui && gui->get_focus_owner() == this;
}

Gui* Control::get_gui() const {
  return Gui::find(get_tree());
}

// --- Theme ----------------------------------------------------------------------------

void Control::add_color_override(std::string name, Color color) {
  overrides_.set_color(std::move(name), color);
}

void Control::add_constant_override(std::string name, int value) {
  overrides_.set_constant(std::move(name), value);
}

void Control::add_stylebox_override(std::string name, std::shared_ptr<StyleBox> style) {
  overrides_.set_stylebox(std::move(name), std::move(style));
}

void Control::add_font_override(std::shared_ptr<const FontStack> font) {
  overrides_.set_default_font(std::move(font));
}

void Control::clear_overrides() {
  overrides_.clear();
}

// Asks the control's own overrides first, then the themes of itself and its ancestors, the Gui's
// theme and the built-in default. `fn` returns a pointer, null meaning not found; the nearest hit
// wins, so a theme lower in the tree may define a single entry and leave the rest to those above.
template <class F>
auto Control::find_in_themes(F fn) const -> decltype(fn(std::declval<const Theme&>())) {
  if (auto found = fn(overrides_)) return found;
  for (const Node* n = this; n; n = n->get_parent()) {
    const Control* control = as_control(n);
    if (control && control->theme) {
      if (auto found = fn(*control->theme)) return found;
    }
  }
  const Gui* gui = get_gui();
  if (gui && gui->theme) {
    if (auto found = fn(*gui->theme)) return found;
  }
  // Built on first use and shared by all controls. Its answer may be null too, which callers have
  // to handle.
  static const std::shared_ptr<Theme> fallback = Theme::make_default();
  return fn(*fallback);
}

Color Control::get_theme_color(std::string_view name) const {
  const std::string_view type = theme_type();
  const Color* c = find_in_themes([&](const Theme& t) { return t.find_color(type, name); });
  return c ? *c : Color{};
}

int Control::get_theme_constant(std::string_view name) const {
  const std::string_view type = theme_type();
  const int* v = find_in_themes([&](const Theme& t) { return t.find_constant(type, name); });
  return v ? *v : 0;
}

const StyleBox* Control::get_theme_stylebox(std::string_view name) const {
  const std::string_view type = theme_type();
  return find_in_themes([&](const Theme& t) { return t.find_stylebox(type, name); });
}

const std::shared_ptr<const FontStack>& Control::get_theme_font() const {
  const std::shared_ptr<const FontStack>* font =
      find_in_themes([](const Theme& t) -> const std::shared_ptr<const FontStack>* {
        return t.get_default_font() ? &t.get_default_font() : nullptr;
      });
  // Static because a reference to it is returned.
  static const std::shared_ptr<const FontStack> none;
  return font ? *font : none;
}

// --- Input and layout -----------------------------------------------------------------

void Control::accept_event() {
  if (Gui* gui = get_gui()) gui->accept_current_event();
}

uint64_t Control::resize_count() {
  return resizes;
}

void Control::update_layout() {
  for (int pass = 0; pass < MAX_LAYOUT_PASSES; ++pass) {
    const uint64_t before = resizes;
    // A new scope per round, so minimums are measured again after the resizes of the round before.
    const LayoutPass scope;
    layout_pass();
    // Settled. The cap ends layouts whose sizes keep changing each other.
    if (resizes == before) break;
  }
}

void Control::_layout_children() {
  for (const auto& child : get_children()) {
    if (Control* control = as_control(child.get()))
      control->set_rect_from_layout(control->anchored_rect(size_));
  }
}

void Control::fit_child_in_rect(Control& child, Rect2 rect) {
  const Vec2 min = child.get_combined_minimum_size();
  Rect2 r = rect;
  const auto fit_axis = [](int flags, float min_len, float& pos, float& len) {
    // FILL wins over the shrink flags; with none of them the child sits at the start. A length of
    // 100 and a minimum of 31 centred give position +34 and length 31.
    if (flags & SIZE_FILL) return;
    const float free = len - min_len;
    if (flags & SIZE_SHRINK_CENTER) {
      pos += std::floor(free / 2.0f);
    } else if (flags & SIZE_SHRINK_END) {
      pos += free;
    }
    len = min_len;
  };
  fit_axis(child.size_flags_horizontal, min.x, r.position.x, r.size.x);
  fit_axis(child.size_flags_vertical, min.y, r.position.y, r.size.y);
  // Overwrites the child's own anchors and offsets, so that they describe the rect it was given.
  child.anchors_ = {0, 0, 0, 0};
  child.offsets_ = {r.position.x, r.position.y, r.end().x, r.end().y};
  child.set_rect_from_layout(r);
}

void Control::set_rect_from_layout(Rect2 rect) {
  position_ = rect.position;
  // A pure move ends here, without `resized`.
  if (size_ == rect.size) return;
  size_ = rect.size;
  ++resizes;
  // size_ and the count are updated first, so handlers see the new size and a nested resize counts
  // on its own.
  _resized();
  resized.emit();
}

void Control::layout_pass() {
  // Comes before the early return so that hiding by assignment is announced too.
  notice_visibility();
  if (!visible) return;
  // Parents before children: a child lays out its own children with the size it is given here.
  _layout_children();
  for (const auto& child : get_children()) {
    if (Control* control = as_control(child.get())) control->layout_pass();
  }
}

}  // namespace engine::ui
