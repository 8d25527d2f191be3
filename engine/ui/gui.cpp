/*
 * Handles input, focus, popups, tooltips and layout for the controls of one scene tree. A raw
 * event becomes a `UiEvent`, the layout is refreshed, and the event goes by type to
 * `pointer_input` or `key_input`; the raw event is marked handled if it was used. Roots, open
 * popups, focus, hover and pointer grab are held as handles, which read as null once their control
 * is gone. The calls for controls that enter, hide or exit keep this shared state in step with the
 * tree.
 */
#include "engine/ui/gui.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/popup.h"
#include "engine/ui/tooltip_panel.h"

namespace engine::ui {

namespace {

// One Gui per tree; a tiny list, as a program has one tree (tests make a few).
std::vector<std::pair<const SceneTree*, Gui*>>& registry() {
  static std::vector<std::pair<const SceneTree*, Gui*>> guis;
  return guis;
}

Control* parent_control(const Control& control) {
  return as_control(control.get_parent());
}

int depth_of(const Node* n) {
  int d = 0;
  for (; n->get_parent(); n = n->get_parent()) ++d;
  return d;
}

// Whether `a` comes before `b` in tree (draw) order.
bool tree_before(const Node* a, const Node* b) {
  // Lifts the deeper node to the other's depth, then climbs with both until they are siblings,
  // whose indices decide. For root/menu/button against root/hud, the button is lifted to the menu,
  // and the menu's index is compared with that of the hud.
  int da = depth_of(a), db = depth_of(b);
  const Node* x = a;
  const Node* y = b;
  while (da > db) x = x->get_parent(), --da;
  while (db > da) y = y->get_parent(), --db;
  if (x == y) return depth_of(a) < depth_of(b);  // an ancestor draws before its descendants
  while (x->get_parent() != y->get_parent()) x = x->get_parent(), y = y->get_parent();
  return x->get_index() < y->get_index();
}

Side side_of(UiAction direction) {
  switch (direction) {
    case UiAction::LEFT:
      return SIDE_LEFT;
    case UiAction::RIGHT:
      return SIDE_RIGHT;
    case UiAction::UP:
      return SIDE_TOP;
    default:
      return SIDE_BOTTOM;
  }
}

// Probe rect just outside `area` on the side opposite to `side`, lined up with `from`,
// so that a search towards `side` from it sees everything in the area.
Rect2 wrap_probe(const Rect2& from, const Rect2& area, Side side) {
  Rect2 probe = from;
  switch (side) {
    case SIDE_RIGHT:
      // Example: an area starting at x 100 and a start 30 wide give a probe at x 69, whose right
      // edge is 99, one pixel short of the area.
      probe.position.x = area.position.x - from.size.x - 1.0f;
      break;
    case SIDE_LEFT:
      probe.position.x = area.end().x + 1.0f;
      break;
    case SIDE_BOTTOM:
      probe.position.y = area.position.y - from.size.y - 1.0f;
      break;
    case SIDE_TOP:
      probe.position.y = area.end().y + 1.0f;
      break;
  }
  return probe;
}

const CanvasLayer* canvas_layer_of(const Node& node) {
  for (const Node* n = node.get_parent(); n; n = n->get_parent()) {
    if (n->is_canvas_item()) continue;  // a layer is a plain node
    if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) return layer;
  }
  return nullptr;
}

int layer_index(const Node& node) {
  const CanvasLayer* layer = canvas_layer_of(node);
  return layer ? layer->layer : 0;
}

// Above the game's screens and toasts.
constexpr int kTooltipLayer = 1000;

constexpr uint32_t kDirections = uint32_t(UiAction::UP) | uint32_t(UiAction::DOWN) |
                                 uint32_t(UiAction::LEFT) | uint32_t(UiAction::RIGHT) |
                                 uint32_t(UiAction::FOCUS_NEXT) | uint32_t(UiAction::FOCUS_PREV);

}  // namespace

Gui::Gui(std::string name) : Node(std::move(name)), theme(Theme::make_default()) {
  set_process_mode(ProcessMode::ALWAYS);
}

Gui::~Gui() = default;

Gui* Gui::find(const SceneTree* tree) {
  if (!tree) return nullptr;
  for (const auto& [t, gui] : registry()) {
    if (t == tree) return gui;
  }
  return nullptr;
}

void Gui::_enter_tree() {
  SceneTree* tree = get_tree();
  if (find(tree)) return;  // a second Gui in one tree stays idle
  registry().emplace_back(tree, this);
  frame_end_connection_ = tree->frame_ended.connect(this, [this] { update_layout(); });
  // Controls that entered before the Gui did.
  std::vector<Node*> stack{tree->get_root()};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    // Only controls without a parent control are roots; nested ones are laid out and hit through
    // their parent. Adding a known root again changes nothing, as `control_entered` looks for
    // duplicates.
    if (Control* c = as_control(n); c && !parent_control(*c)) control_entered(c);
    for (const auto& child : n->get_children()) stack.push_back(child.get());
  }
  if (!tooltip_) {
    tooltip_layer_ = add_child(std::make_unique<CanvasLayer>("tooltip_layer", kTooltipLayer));
    tooltip_ = tooltip_layer_->add_child(std::make_unique<TooltipPanel>());
  }
  // `_exit_tree` clears `input_`, so a Gui that enters a tree again attaches again, while a
  // tooltip built earlier is kept.
  if (!input_ && Input::current()) attach_input(*Input::current());
}

void Gui::attach_input(Input& input) {
  input_ = &input;
  input_connection_ = input.gui_input.connect(this, [this](const InputEvent& e) { this->input(e); });
  screen_connection_ = input.screen_resized.connect(this, [this](Vec2 size) { set_screen_size(size); });
}

void Gui::set_screen_size(Vec2 size) {
  if (size == screen_size_) return;
  screen_size_ = size;
  const Handle<Control> focused = focus_owner_;
  if (tooltip_) tooltip_->dismiss();
  for (Popup* popup : get_open_popups()) popup->_screen_resized();
  update_layout();
  // A screen that rebuilt itself for the new shape may have dropped the focus.
  if (Control* back = focused.get(); back && back != focus_owner_.get() && back->can_take_focus()) {
    set_focus_owner(back);
  }
}

void Gui::_exit_tree() {
  frame_end_connection_.disconnect();
  input_connection_.disconnect();
  screen_connection_.disconnect();
  input_ = nullptr;
  std::erase_if(registry(), [this](const auto& entry) { return entry.second == this; });
  roots_.clear();
  popups_.clear();
  focus_owner_.reset();
  hovered_.reset();
  pointer_grab_.reset();
}

void Gui::_process(double delta) {
  time_ += delta;
  update_tooltip(delta);
  repeat_joypad(delta);
}

bool Gui::input(const InputEvent& in) {
  static const InputMap fallback = [] {
    InputMap m;
    m.add_default_ui_actions();
    return m;
  }();
  UiEvent e = UiEvent::from_input(in, input_ ? input_->get_input_map() : fallback);
  if (e.type == UiEvent::Type::NONE) return false;
  bool used = false;
  if (e.type == UiEvent::Type::ACTION) {
    // Joypads report a held stick on every small move: only the first push counts.
    const uint32_t ended = e.released_actions & joy_held_;
    // Example: LEFT is held and one event reports LEFT released and RIGHT pushed. `ended` is LEFT
    // and `fresh` is RIGHT, so two events go out, the release first. Another report of RIGHT while
    // it is held leaves both empty and delivers nothing.
    const uint32_t fresh = e.actions & ~joy_held_;
    joy_held_ = (joy_held_ & ~e.released_actions) | e.actions;
    if (ended) {
      UiEvent release = e;
      release.actions = ended;
      release.pressed = false;
      used |= input(release);
    }
    if (fresh) {
      UiEvent press = e;
      press.actions = fresh;
      press.pressed = true;
      joy_repeat_ = 0.0;
      used |= input(press);
    }
  } else {
    used = input(e);
  }
  if (used) in.mark_handled();
  return used;
}

void Gui::repeat_joypad(double delta) {
  constexpr uint32_t kRepeating = uint32_t(UiAction::UP) | uint32_t(UiAction::DOWN) |
                                  uint32_t(UiAction::LEFT) | uint32_t(UiAction::RIGHT);
  const uint32_t held = joy_held_ & kRepeating;
  if (!held) return;
  joy_repeat_ += delta;
  if (joy_repeat_ < joypad_repeat_delay) return;
  // Taking off the interval instead of zeroing makes later repeats come sooner than the first.
  // With a delay of 0.5 and an interval of 0.1, say, the count falls to 0.4 and the next repeat
  // needs only 0.1 more.
  joy_repeat_ -= joypad_repeat_interval;
  // `held & (~held + 1)` keeps the lowest set bit, so a diagonal push repeats in one direction
  // only: 0b0110 gives 0b0010.
  UiEvent repeat = UiEvent::action(UiAction(held & (~held + 1)), true);
  repeat.echo = true;
  input(repeat);
}

// --- Roots and layout --------------------------------------------------------------

void Gui::control_entered(Control* control) {
  if (parent_control(*control)) return;
  if (std::find(roots_.begin(), roots_.end(), Handle<Control>{control}) == roots_.end()) {
    roots_.emplace_back(control);
  }
  if (auto* popup = dynamic_cast<Popup*>(control); popup && popup->visible) popup_shown(popup);
}

void Gui::control_exiting(Control* control) {
  if (auto* popup = dynamic_cast<Popup*>(control)) {
    std::erase(popups_, Handle<Popup>{popup});
  }
  const auto inside = [control](const Handle<Control>& h) {
    const Control* c = h.get();
    return c && (c == control || control->is_ancestor_of(c));
  };
  if (inside(focus_owner_)) set_focus_owner(nullptr);
  if (inside(hovered_)) hovered_.reset();
  if (inside(pointer_grab_)) pointer_grab_.reset();
  if (inside(tooltip_source_)) tooltip_source_.reset();
  std::erase(roots_, Handle<Control>{control});
}

void Gui::control_hidden(Control* control) {
  const auto inside = [control](const Handle<Control>& h) {
    const Control* c = h.get();
    return c && (c == control || control->is_ancestor_of(c));
  };
  // Comes first so that the focus goes straight back to the control that had it before the popup;
  // the test below would otherwise announce an empty focus in between.
  if (auto* popup = dynamic_cast<Popup*>(control)) popup_hidden(popup);
  if (inside(focus_owner_)) set_focus_owner(nullptr);
  if (inside(hovered_)) set_hovered(nullptr);
  if (inside(pointer_grab_)) pointer_grab_.reset();
  if (inside(tooltip_source_)) tooltip_source_.reset();
}

void Gui::drop_stale_state() {
  std::erase_if(roots_, [](const Handle<Control>& h) { return !h; });
  std::erase_if(popups_, [](const Handle<Popup>& h) { return !h; });
  // A control whose ancestor was hidden by a plain write of `visible` loses the focus.
  if (Control* owner = focus_owner_.get(); owner && !owner->can_take_focus()) set_focus_owner(nullptr);
}

void Gui::update_layout() {
  // Callbacks fired by a layout may ask for another one; the nested call returns at once and
  // leaves the work to the passes already running.
  if (in_layout_) return;
  in_layout_ = true;
  drop_stale_state();
  // A pass that resized something may have changed minimum sizes (a wrapping label's
  // height follows its width): lay out again, a few times at most.
  for (int pass = 0; pass < Control::MAX_LAYOUT_PASSES; ++pass) {
    // The count of size changes tells whether the layout has settled: if it is the same after the
    // pass, nothing was resized.
    const uint64_t before = Control::resize_count();
    // Lives for one pass, so minimum sizes are measured once within it and anew in the next.
    const Control::LayoutPass scope;
    for (size_t i = 0; i < roots_.size(); ++i) {
      Control* root = roots_[i].get();
      if (!root) continue;
      if (root->visible) root->set_rect_from_layout(root->anchored_rect(screen_size_));
      root->layout_pass();
    }
    if (Control::resize_count() == before) break;
  }
  in_layout_ = false;
}

void Gui::sort_roots() {
  // Rebuilt on each use, because layers, z indices and tree order may have changed since the last.
  // The result runs front to back, the order in which `hit_roots` tries it.
  sorted_roots_.clear();
  for (const auto& h : roots_) {
    if (Control* c = h.get()) sorted_roots_.push_back(c);
  }
  // Draw order: canvas layer, z index, then tree order; hit order is its reverse.
  std::stable_sort(sorted_roots_.begin(), sorted_roots_.end(), [](const Control* a, const Control* b) {
    const int la = layer_index(*a), lb = layer_index(*b);
    if (la != lb) return la > lb;
    const int za = a->get_effective_z_index(), zb = b->get_effective_z_index();
    if (za != zb) return za > zb;
    return tree_before(b, a);
  });
}

// --- Hit-testing -----------------------------------------------------------------------

Control* Gui::hit(Control* control, Vec2 point) const {
  if (!control->visible) return nullptr;
  const Vec2 local = control->get_global_transform().affine_inverse().xform(point);
  const bool inside = control->has_point(local);
  // A clipping control shows nothing outside its rect, so its children need no test there. Without
  // clipping they are tried even when the point misses this control.
  if (control->clip_contents && !inside) return nullptr;
  const auto& children = control->get_children();
  // Children drawn last are hit first; z indices among siblings (rare) reorder them.
  bool layered = false;
  for (const auto& child : children) {
    const auto* c = child->is_canvas_item() ? static_cast<const CanvasItem*>(child.get()) : nullptr;
    layered |= c && (c->z_index != 0 || !c->z_as_relative);
  }
  std::vector<Control*> order;
  if (layered) {
    for (const auto& child : children) {
      if (Control* c = as_control(child.get())) order.push_back(c);
    }
    // Stable, so equal z indices keep their tree order. Siblings with z 0, 1, 0 become 0, 0, 1,
    // and the backward walk tries the raised one first, then the third, then the first.
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
      return a->get_effective_z_index() < b->get_effective_z_index();
    });
  }
  const size_t count = layered ? order.size() : children.size();
  for (size_t i = count; i-- > 0;) {
    Control* child = layered ? order[i] : as_control(children[i].get());
    // Open popups were tried first; closed ones are hidden.
    if (!child || child->is_popup()) continue;
    if (Control* found = hit(child, point)) return found;
  }
  // Reached when no child took the point. An IGNORE control lets its children be hit but does not
  // answer itself.
  return inside && control->mouse_filter != MouseFilter::IGNORE ? control : nullptr;
}

Vec2 Gui::to_layer(const Control& control, Vec2 screen) const {
  if (const CanvasLayer* layer = canvas_layer_of(control))
    return layer->get_transform().affine_inverse().xform(screen);
  const Camera2D* camera = get_tree() ? Camera2D::get_current(*get_tree()) : nullptr;
  return camera ? camera->screen_to_world(screen) : screen;
}

Control* Gui::hit_roots(Vec2 screen, bool& blocked) {
  blocked = false;
  // The popup opened last is tried first. Missing a modal one ends the search with `blocked` set,
  // so nothing beneath it can be hit and the caller can still use up the event.
  for (size_t i = popups_.size(); i-- > 0;) {
    Popup* popup = popups_[i].get();
    if (!popup || !popup->is_visible_in_tree()) continue;
    if (Control* found = hit(popup, to_layer(*popup, screen))) return found;
    if (popup->modal) {
      blocked = true;
      return nullptr;
    }
  }
  sort_roots();
  for (Control* root : sorted_roots_) {
    if (root->is_popup() || !root->is_visible_in_tree()) continue;
    if (Control* found = hit(root, to_layer(*root, screen))) return found;
  }
  return nullptr;
}

Control* Gui::control_at(Vec2 screen) {
  update_layout();
  bool blocked = false;
  return hit_roots(screen, blocked);
}

// --- Delivery ------------------------------------------------------------------------

bool Gui::deliver_to(Control* control, UiEvent& event) {
  if (event.type != UiEvent::Type::KEY && event.type != UiEvent::Type::TEXT &&
      event.type != UiEvent::Type::ACTION) {
    event.position =
        control->get_global_transform().affine_inverse().xform(to_layer(*control, event.global_position));
  }
  // Saves the flag of an outer delivery: a handler may feed in another event, and the answer to
  // that one must not leak into the event still being handled.
  const bool outer = event_accepted_;
  event_accepted_ = false;
  const Handle<Control> alive{control};
  control->gui_input.emit(event);
  // Listeners of `gui_input` come first and can keep the event from the control by accepting it.
  // They may also free the control, hence the handle.
  if (!event_accepted_ && alive) control->_gui_input(event);
  const bool accepted = event_accepted_;
  event_accepted_ = outer;
  return accepted;
}

Control* Gui::deliver_pointer(Control* target, UiEvent event) {
  // Offers the event to the target and then to its ancestors, until one accepts it, a STOP control
  // ends the climb or a popup's edge is reached. Returns the control that accepted or stopped it;
  // null means that none did or that a handler freed its control.
  Control* stopped = nullptr;
  for (Control* c = target; c;) {
    const Handle<Control> alive{c};
    if (c->mouse_filter != MouseFilter::IGNORE) {
      if (deliver_to(c, event)) return alive.get();
      if (!alive) return nullptr;
      if (c->mouse_filter == MouseFilter::STOP) {
        // The wheel goes on up to whatever scrolls; anything else ends here.
        if (event.type != UiEvent::Type::WHEEL) return c;
        // Example: a wheel turn over a STOP button in a scroll container goes past the button, and
        // the container may accept it. If nobody does, the button is still returned and the event
        // counts as used.
        if (!stopped) stopped = c;
      }
    }
    if (c->is_popup()) break;
    c = parent_control(*c);
  }
  return stopped;
}

void Gui::set_hovered(Control* control) {
  Control* old = hovered_.get();
  if (old == control) return;
  hovered_ = control;
  tooltip_wait_ = 0.0;
  if (!tooltip_for_focus_ && tooltip_) tooltip_->dismiss();
  if (old) {
    old->hovered_ = false;
    old->_mouse_exited();
    old->mouse_exited.emit();
  }
  if (control) {
    control->hovered_ = true;
    control->_mouse_entered();
    control->mouse_entered.emit();
  }
}

bool Gui::input(const UiEvent& event) {
  update_layout();
  if (event.is_pointer() || event.type == UiEvent::Type::WHEEL) return pointer_input(event);
  return key_input(event);
}

bool Gui::pointer_input(const UiEvent& event) {
  mouse_position_ = event.global_position;
  if (tooltip_ && event.type != UiEvent::Type::POINTER_MOTION) tooltip_->dismiss();

  // A stopped press gives that control the pointer until the same button is released, so a drag
  // keeps reaching it outside its rect. Releasing another button leaves the grab in place.
  if (Control* grab = pointer_grab_.get()) {
    UiEvent copy = event;
    deliver_to(grab, copy);
    if (event.type == UiEvent::Type::POINTER_BUTTON && !event.pressed && event.button == grab_button_) {
      pointer_grab_.reset();
      bool blocked = false;
      set_hovered(event.from_touch ? nullptr : hit_roots(event.global_position, blocked));
    } else if (event.type == UiEvent::Type::POINTER_MOTION) {
      const Vec2 local =
          grab->get_global_transform().affine_inverse().xform(to_layer(*grab, event.global_position));
      // During a drag only the grabbing control can be hovered, and only while the pointer is over
      // it, so other controls don't light up as the pointer crosses them.
      set_hovered(grab->has_point(local) ? grab : nullptr);
    }
    return true;
  }

  bool blocked = false;
  Control* target = hit_roots(event.global_position, blocked);
  const bool press = event.type == UiEvent::Type::POINTER_BUTTON && event.pressed;
  // This release belongs to a press that closed a modal popup, so it is used up without reaching
  // the control underneath.
  if (event.type == UiEvent::Type::POINTER_BUTTON && !event.pressed && event.button == swallowed_button_) {
    swallowed_button_ = 0;
    return true;
  }

  if (press) {
    // Non-modal popups that close on an outside press close and let the press through.
    for (size_t i = popups_.size(); i-- > 0;) {
      Popup* popup = popups_[i].get();
      if (!popup || !popup->hide_on_outside_press) continue;
      // The press fell inside this popup, so it and the popups opened before it stay open; the
      // loop has already dealt with the later ones.
      if (target && (popup == target || popup->is_ancestor_of(target))) break;
      popup->hide();
      if (popup->modal) {
        // The press only closed it; its release is used up too.
        swallowed_button_ = event.button;
        return true;
      }
    }
  }
  if (event.type == UiEvent::Type::POINTER_MOTION || press) {
    set_hovered(target);
  }
  // Without a target, a modal popup still uses up the event, so a click beside it does not reach
  // the game.
  if (!target) return blocked;

  // The focus moves before delivery, so the press handler runs with its control already focused.
  // Only the control that was hit is considered, not its ancestors.
  if (press && target->focus_mode != FocusMode::NONE && target->can_take_focus()) {
    set_focus_owner(target);
    tooltip_for_focus_ = false;
  }
  Control* stopper = deliver_pointer(target, event);
  if (press && stopper) {
    pointer_grab_ = stopper;
    grab_button_ = event.button;
  }
  if (event.from_touch && event.type == UiEvent::Type::POINTER_BUTTON && !event.pressed) set_hovered(nullptr);
  return stopper != nullptr || blocked;
}

bool Gui::key_input(const UiEvent& event) {
  Control* owner = focus_owner_.get();
  if (owner && owner->is_visible_in_tree()) {
    UiEvent copy = event;
    for (Control* c = owner; c; c = parent_control(*c)) {
      if (deliver_to(c, copy)) return true;
      if (c->is_popup()) break;
    }
    // A handler may have moved the focus or freed the owner, so it is read again before
    // navigating.
    owner = focus_owner_.get();
  }

  const uint32_t direction = event.actions & kDirections;
  if (direction) {
    // Click-only owners (HUD buttons) leave the keys to the game.
    if (owner && owner->focus_mode == FocusMode::CLICK) return false;
    if (owner) {
      if (event.pressed) {
        // Takes the lowest direction bit only, so a diagonal push moves the focus once, not twice.
        for (uint32_t bit = 1; bit <= direction; bit <<= 1) {
          if (direction & bit) {
            move_focus(UiAction(bit));
            break;
          }
        }
      }
      // Releases and moves that found no target are used up too, so the game does not act on
      // direction keys meant for the interface.
      return true;
    }
    if (Popup* popup = get_top_modal_popup(); popup && event.pressed) {
      if (Control* first = find_first_focusable(*popup)) {
        set_focus_owner(first);
        return true;
      }
    }
  }
  // Echoes don't count, so holding cancel down closes one popup and not a whole stack.
  if (event.is_action_pressed(UiAction::CANCEL) && !event.echo) {
    for (size_t i = popups_.size(); i-- > 0;) {
      Popup* popup = popups_[i].get();
      if (!popup || !popup->is_visible_in_tree()) continue;
      // A popup that refuses to close on cancel shields those beneath it: the search ends and the
      // event stays unused.
      if (!popup->hide_on_cancel) break;
      popup->hide();
      return true;
    }
  }
  return false;
}

// --- Focus ---------------------------------------------------------------------------

bool Gui::set_focus_owner(Control* control) {
  Control* old = focus_owner_.get();
  if (control == old) return true;
  if (control && !control->can_take_focus()) return false;
  focus_owner_ = control;
  if (old) {
    old->_focus_exited();
    old->focus_exited.emit();
  }
  // An exit callback may have moved the focus on; announcing the entry of `control` would then be
  // wrong.
  if (control && focus_owner_.get() == control) {
    control->_focus_entered();
    control->focus_entered.emit();
    for (Control* c = parent_control(*control); c; c = parent_control(*c)) c->_descendant_focused(*control);
  }
  tooltip_wait_ = 0.0;
  if (tooltip_ && tooltip_for_focus_) tooltip_->dismiss();
  focus_owner_changed.emit(focus_owner_.get());
  return true;
}

Control* Gui::focus_scope(const Control& from) const {
  // An open modal popup confines the search wherever `from` lies. Otherwise the scope is the
  // nearest popup around `from`, or its topmost control.
  if (Popup* modal = get_top_modal_popup()) return modal;
  const Control* scope = &from;
  for (const Control* c = &from; c; c = parent_control(*c)) {
    scope = c;
    if (c->is_popup()) break;
  }
  return const_cast<Control*>(scope);
}

Control* Gui::find_focus_target(const Control& from, UiAction direction) const {
  const bool tab = direction == UiAction::FOCUS_NEXT || direction == UiAction::FOCUS_PREV;
  const Control* at = &from;
  // Explicit neighbours first; one that can't take the focus hands the move on.
  for (int hop = 0; hop < 32; ++hop) {
    Control* explicit_target = direction == UiAction::FOCUS_NEXT ? at->get_focus_next()
                               : direction == UiAction::FOCUS_PREV
                                   ? at->get_focus_previous()
                                   : at->get_focus_neighbour(side_of(direction));
    if (!explicit_target) break;
    if (takes_key_focus(*explicit_target)) return explicit_target;
    // Follows the chain: if the right neighbour is disabled, that neighbour's own right neighbour
    // is tried next. The limit of 32 hops ends chains that run in a circle. When a chain runs out,
    // the search starts from its last control.
    at = explicit_target;
  }
  const Control* scope = focus_scope(*at);
  if (tab) return find_next_focusable(*scope, *at, direction == UiAction::FOCUS_NEXT);

  const Side side = side_of(direction);
  const Rect2 from_rect = at->get_global_rect();
  if (Control* found = find_nearest_focusable(*scope, from_rect, side, at)) return found;
  // Climbs to the nearest control with `focus_wrap`, but not past the scope. In a wrapping row,
  // moving right from the last button searches from just left of the row and lands on the first.
  for (const Control* c = at; c; c = parent_control(*c)) {
    if (c->focus_wrap) {
      Control* wrapped =
          find_nearest_focusable(*c, wrap_probe(from_rect, c->get_global_rect(), side), side, nullptr);
      return wrapped == &from ? nullptr : wrapped;
    }
    if (c == scope) break;
  }
  return nullptr;
}

bool Gui::move_focus(UiAction direction) {
  Control* owner = focus_owner_.get();
  if (!owner) return false;
  Control* target = find_focus_target(*owner, direction);
  if (!target || target == owner) return false;
  tooltip_for_focus_ = true;
  return set_focus_owner(target);
}

// --- Popups --------------------------------------------------------------------------

void Gui::popup_shown(Popup* popup) {
  if (std::find(popups_.begin(), popups_.end(), Handle<Popup>{popup}) != popups_.end()) return;
  Control* owner = focus_owner_.get();
  // An owner inside the popup is not remembered, since it could not take the focus back once the
  // popup is hidden.
  popup->focus_before_ = owner && owner != popup && !popup->is_ancestor_of(owner) ? owner : nullptr;
  popups_.emplace_back(popup);
  // A modal popup takes the pointer from whatever held it below.
  if (popup->modal) pointer_grab_.reset();
}

void Gui::popup_hidden(Popup* popup) {
  const auto it = std::find(popups_.begin(), popups_.end(), Handle<Popup>{popup});
  if (it == popups_.end()) return;
  popups_.erase(it);
  Control* owner = focus_owner_.get();
  // The focus goes back only if it was inside the popup or nowhere; if it has moved elsewhere
  // meanwhile, it stays there.
  if (!owner || owner == popup || popup->is_ancestor_of(owner)) {
    Control* before = popup->focus_before_.get();
    set_focus_owner(before && before->can_take_focus() ? before : nullptr);
  }
  popup->focus_before_.reset();
}

std::vector<Popup*> Gui::get_open_popups() const {
  std::vector<Popup*> open;
  for (const auto& h : popups_) {
    if (Popup* p = h.get(); p && p->is_visible_in_tree()) open.push_back(p);
  }
  return open;
}

Popup* Gui::get_top_popup() const {
  for (size_t i = popups_.size(); i-- > 0;) {
    if (Popup* p = popups_[i].get(); p && p->is_visible_in_tree()) return p;
  }
  return nullptr;
}

Popup* Gui::get_top_modal_popup() const {
  for (size_t i = popups_.size(); i-- > 0;) {
    if (Popup* p = popups_[i].get(); p && p->modal && p->is_visible_in_tree()) return p;
  }
  return nullptr;
}

// --- Tooltips --------------------------------------------------------------------------

const std::string& Gui::get_tooltip_text() const {
  static const std::string none;
  return tooltip_ && tooltip_->visible ? tooltip_->get_text() : none;
}

void Gui::update_tooltip(double delta) {
  if (!tooltip_) return;
  // The pointer's control, or after a key or joypad move the focused one.
  Control* source = tooltip_for_focus_ ? focus_owner_.get() : hovered_.get();
  if (!source || source->tooltip_text.empty()) {
    tooltip_->dismiss();
    return;
  }
  if (tooltip_->visible && tooltip_source_.get() == source) {
    // Follows a text changed under it.
    if (tooltip_->get_text() != source->tooltip_text) tooltip_->set_text(source->tooltip_text);
    return;
  }
  // The wait grows only while there is a source with text whose tooltip is not yet shown. A change
  // of hover or focus starts it again from zero.
  tooltip_wait_ += delta;
  if (tooltip_wait_ < tooltip_delay) return;
  tooltip_source_ = source;
  const Rect2 r = source->get_global_rect();
  const Vec2 anchor =
      tooltip_for_focus_ ? Vec2{r.position.x, r.end().y + 2.0f} : mouse_position_ + Vec2{8.0f, 10.0f};
  tooltip_->show_text(source->tooltip_text, anchor, screen_size_, *source);
}

}  // namespace engine::ui
