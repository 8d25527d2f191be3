/*
 * Feeds hand-made events, SDL events and virtual joypads into Input and checks the action state,
 * dispatch order, positions and joypad list that come out. Most tests follow one path: bind
 * actions in the InputMap, queue events with push_event or handle_sdl_event, call begin_frame to
 * handle the queue, then query. Queued events change nothing until that call, so the order of
 * these steps matters. Every test builds its own Input, so held keys do not carry over from one to
 * the next. One test lets SceneTree::step drive the frames instead, and the virtual pads go
 * through SDL's own device list and event queue.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"

namespace engine {
namespace {

constexpr const char* kAction = "act";

// One frame's events and the answers expected after its begin_frame. `pressed` is the state at the
// end of the frame, while the other two are edges seen at some point inside it, so a tap within
// one frame gives false, true, true.
struct Frame {
  std::vector<InputEvent> events;
  bool pressed;
  bool just_pressed;
  bool just_released;
};

// The frames of a case share one Input, so each row depends on the rows before it: an empty frame
// after a press still reads as held.
TEST(Input, ActionStateFollowsEventsFrameByFrame) {
  const InputEvent a_down = InputEvent::key(SDLK_a, true), a_up = InputEvent::key(SDLK_a, false);
  // The third argument marks a key repeat, which must neither press an action nor renew its
  // just-pressed edge.
  const InputEvent a_echo = InputEvent::key(SDLK_a, true, true);
  const InputEvent left_down = InputEvent::key(SDLK_LEFT, true), left_up = InputEvent::key(SDLK_LEFT, false);
  struct Case {
    const char* name;
    std::vector<Frame> frames;
  };
  // Edges belong to the action, not to a single key. In the two-key case left_down gives no second
  // just_pressed and a_up no release, because one binding is still held; only left_up ends the
  // hold. In the axis case -0.9 points the wrong way, 0.7 presses, 0.9 is still the same press,
  // and 0.2 falls back into the dead zone and releases.
  const std::vector<Case> cases = {
      {"press, repeats, release",
       {{{a_down}, true, true, false},
        {{a_echo, a_echo}, true, false, false},
        {{}, true, false, false},
        {{a_up}, false, false, true},
        {{}, false, false, false}}},
      {"a repeat alone presses nothing", {{{a_echo}, false, false, false}}},
      {"a tap inside one frame", {{{a_down, a_up}, false, true, true}, {{}, false, false, false}}},
      {"two keys hold the action until both are up",
       {{{a_down}, true, true, false},
        {{left_down}, true, false, false},
        {{a_up}, true, false, false},
        {{left_up}, false, false, true}}},
      {"a release of a key never pressed", {{{a_up}, false, false, false}}},
      {"a joypad button of any device",
       {{{InputEvent::joypad_button(3, JOY_BUTTON_A, true)}, true, true, false},
        {{InputEvent::joypad_button(3, JOY_BUTTON_A, false)}, false, false, true}}},
      {"another joypad button", {{{InputEvent::joypad_button(0, JOY_BUTTON_B, true)}, false, false, false}}},
      {"an axis across its dead zone",
       {{{InputEvent::joypad_motion(0, JOY_AXIS_LEFT_X, -0.9f)}, false, false, false},
        {{InputEvent::joypad_motion(0, JOY_AXIS_LEFT_X, 0.7f)}, true, true, false},
        {{InputEvent::joypad_motion(0, JOY_AXIS_LEFT_X, 0.9f)}, true, false, false},
        {{InputEvent::joypad_motion(0, JOY_AXIS_LEFT_X, 0.2f)}, false, false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Input for each case, or a key left down by one case would count in the next.
    Input input;
    InputMap& map = input.get_input_map();
    map.action_add_event(kAction, InputBinding::key(SDLK_a));
    map.action_add_event(kAction, InputBinding::key(SDLK_LEFT));
    // No device is named, so the binding takes the button from any pad; the table presses it on
    // device 3.
    map.action_add_event(kAction, InputBinding::joypad_button(JOY_BUTTON_A));
    // The 1.0f is the direction that counts: only values on the positive side of the axis can
    // press the action.
    map.action_add_event(kAction, InputBinding::joypad_axis(JOY_AXIS_LEFT_X, 1.0f));
    for (size_t f = 0; f < c.frames.size(); ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      // All events of the frame are queued before the single begin_frame. That is how a down and
      // an up land in the same frame and set both edges.
      for (const InputEvent& e : c.frames[f].events) input.push_event(e);
      input.begin_frame();
      EXPECT_EQ(input.is_action_pressed(kAction), c.frames[f].pressed);
      EXPECT_EQ(input.is_action_just_pressed(kAction), c.frames[f].just_pressed);
      EXPECT_EQ(input.is_action_just_released(kAction), c.frames[f].just_released);
    }
  }
}

// Records what the action looked like in its frame and tick calls.
class Watcher : public Node {
 public:
  explicit Watcher(Input& input) : Node("watcher"), input_(input) {}
  // One entry for each _process call, in call order, so the index is the number of the step.
  std::vector<bool> in_process;
  // One entry for each physics tick; a step that runs two ticks adds two.
  std::vector<bool> in_ticks;
  // Events to queue from inside the next _process call. They are cleared afterwards, so each is
  // pushed once.
  std::vector<InputEvent> to_push;

 protected:
  // Reads the state before pushing, so the recorded value belongs to the frame that is running and
  // not to the new events.
  void _process(double) override {
    in_process.push_back(input_.is_action_just_pressed(kAction));
    for (const InputEvent& e : to_push) input_.push_event(e);
    to_push.clear();
  }
  void _physics_process(double) override { in_ticks.push_back(input_.is_action_just_pressed(kAction)); }

 private:
  Input& input_;
};

// The edge must hold for a whole frame, through all of its physics ticks, and be gone in the next
// one. This test never calls begin_frame: once attached, the tree's step does that work.
TEST(Input, JustPressedLastsExactlyTheFrameOfThePress) {
  SceneTree tree;
  Input input;
  input.attach(tree);
  input.get_input_map().action_add_event(kAction, InputBinding::key(SDLK_SPACE));
  // The tree takes ownership of the node; the pointer kept here is for reading its records and
  // filling to_push.
  auto* watcher = tree.get_root()->add_child(std::make_unique<Watcher>(input));

  input.push_event(InputEvent::key(SDLK_SPACE, true));
  // Two physics deltas in one step make two ticks but a single frame, so both ticks must see the
  // same press.
  tree.step(2 * SceneTree::PHYSICS_DELTA);
  EXPECT_TRUE(input.is_action_just_pressed(kAction));  // still this frame after the step
  tree.step(SceneTree::PHYSICS_DELTA);
  // Two steps have run, so there are two _process entries against three ticks (two in the first
  // step, one in the second).
  EXPECT_EQ(watcher->in_process, (std::vector<bool>{true, false}));
  EXPECT_EQ(watcher->in_ticks, (std::vector<bool>{true, true, false}));

  // An event pushed during a frame is handled at the start of the next one.
  watcher->to_push = {InputEvent::key(SDLK_SPACE, false), InputEvent::key(SDLK_SPACE, true)};
  // _process queues the release and the new press after this frame's events were already handled.
  // The key therefore still reads as held from the first press, with no edge.
  tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_TRUE(input.is_action_pressed(kAction));
  EXPECT_FALSE(input.is_action_just_pressed(kAction));
  // Now the up and the down are handled together: both edges are set, and the key ends the frame
  // held.
  tree.step(SceneTree::PHYSICS_DELTA);
  EXPECT_TRUE(input.is_action_just_pressed(kAction));
  EXPECT_TRUE(input.is_action_just_released(kAction));
  EXPECT_EQ(watcher->in_process.back(), true);
}

// Moving the joypad bindings to another pad must change their device number and nothing else, and
// must drop what the old pad was holding.
TEST(Input, JoypadBindingsMoveToOneDevice) {
  Input input;
  InputMap& map = input.get_input_map();
  map.action_add_event("cast_ultimate", InputBinding::key(SDLK_SPACE));
  map.action_add_event("cast_ultimate", InputBinding::joypad_button(JOY_BUTTON_A, 0));
  // The arguments are axis, direction, device and dead zone. A dead zone is given here so the test
  // can see that it survives the move.
  map.action_add_event("move_left", InputBinding::joypad_axis(JOY_AXIS_LEFT_X, -1.0f, 0, 0.35f));
  map.action_add_event("move_left", InputBinding::mouse_button(MOUSE_BUTTON_RIGHT));

  // Pad 0 holds the button before the move; otherwise the later check for a stuck button would
  // prove nothing.
  input.push_event(InputEvent::joypad_button(0, JOY_BUTTON_A, true));
  input.begin_frame();
  ASSERT_TRUE(input.is_action_pressed("cast_ultimate"));

  // This takes effect at once, without a begin_frame: the checks below see the new bindings and
  // the dropped hold straight away.
  map.set_joypad_device_for_all_actions(2);
  EXPECT_EQ(map.action_get_events("cast_ultimate"),
            (std::vector<InputBinding>{InputBinding::key(SDLK_SPACE),
                                       InputBinding::joypad_button(JOY_BUTTON_A, 2)}));
  // Direction, dead zone and the order of the bindings stay as they were, and the mouse binding is
  // left alone.
  EXPECT_EQ(map.action_get_events("move_left"),
            (std::vector<InputBinding>{InputBinding::joypad_axis(JOY_AXIS_LEFT_X, -1.0f, 2, 0.35f),
                                       InputBinding::mouse_button(MOUSE_BUTTON_RIGHT)}));
  // The old pad's held button no longer counts: nothing stays stuck down.
  EXPECT_FALSE(input.is_action_pressed("cast_ultimate"));

  // The release comes first so that the next event is a real press on pad 0 and not a repeat of
  // the button it already held. Neither pad 0 nor pad 1 may trigger anything now.
  input.push_event(InputEvent::joypad_button(0, JOY_BUTTON_A, false));
  input.push_event(InputEvent::joypad_button(0, JOY_BUTTON_A, true));
  input.push_event(InputEvent::joypad_motion(1, JOY_AXIS_LEFT_X, -1.0f));
  input.begin_frame();
  EXPECT_FALSE(input.is_action_pressed("cast_ultimate"));
  EXPECT_FALSE(input.is_action_pressed("move_left"));

  // The same inputs from device 2 match both bindings: the button directly, and the axis because
  // -1.0 lies past 0.35 in the negative direction.
  input.push_event(InputEvent::joypad_button(2, JOY_BUTTON_A, true));
  input.push_event(InputEvent::joypad_motion(2, JOY_AXIS_LEFT_X, -1.0f));
  input.begin_frame();
  EXPECT_TRUE(input.is_action_just_pressed("cast_ultimate"));
  EXPECT_TRUE(input.is_action_just_pressed("move_left"));
}

// Strength is the value measured along the binding's direction, capped at 1, and zero unless it
// exceeds the dead zone.
TEST(Input, AxisDeadZoneAndStrength) {
  struct Case {
    float value;
    float direction;
    bool pressed;
    float strength;
  };
  // The limit itself does not press: 0.35 gives nothing and 0.36 does. Past the limit the value is
  // not rescaled, so 0.36 stays 0.36. For direction -1, -0.9 gives 0.9, and -1.5 gives 1.5, which
  // is cut to 1.
  for (const Case& c :
       {Case{0.35f, 1.0f, false, 0.0f}, Case{0.36f, 1.0f, true, 0.36f}, Case{1.0f, 1.0f, true, 1.0f},
        Case{-0.9f, 1.0f, false, 0.0f}, Case{-0.9f, -1.0f, true, 0.9f}, Case{-0.3f, -1.0f, false, 0.0f},
        Case{-1.5f, -1.0f, true, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.value) + " towards " + std::to_string(c.direction));
    Input input;
    input.get_input_map().action_add_event(kAction,
                                           InputBinding::joypad_axis(JOY_AXIS_LEFT_Y, c.direction, 0, 0.35f));
    input.push_event(InputEvent::joypad_motion(0, JOY_AXIS_LEFT_Y, c.value));
    input.begin_frame();
    EXPECT_EQ(input.is_action_pressed(kAction), c.pressed);
    EXPECT_FLOAT_EQ(input.get_action_strength(kAction), c.strength);
  }
}

// Opposite actions cancel, y grows downwards, and the result is never longer than 1 in these
// cases.
TEST(Input, VectorFromFourActions) {
  struct Case {
    const char* name;
    std::vector<InputEvent> events;
    // The radial dead zone handed to get_vector. It applies to the length of the combined vector
    // and is separate from the 0.1 on each axis binding.
    float deadzone;
    Vec2 expected;
  };
  // Up and right give (1, -1) with length 1.414, which is scaled back to (0.7071, -0.7071). With a
  // radial dead zone the rest of the range is stretched to start at zero: (0.5 - 0.25) / (1 -
  // 0.25) = 1/3. A stick at 0.2 passes the binding's 0.1 but not the radial 0.25, so it gives
  // zero.
  const std::vector<Case> cases = {
      {"nothing held", {}, 0.0f, {0, 0}},
      {"right", {InputEvent::key(SDLK_d, true)}, 0.0f, {1, 0}},
      {"left and right cancel", {InputEvent::key(SDLK_a, true), InputEvent::key(SDLK_d, true)}, 0.0f, {0, 0}},
      {"cancelled x, down stays",
       {InputEvent::key(SDLK_a, true), InputEvent::key(SDLK_d, true), InputEvent::key(SDLK_s, true)},
       0.0f,
       {0, 1}},
      {"a diagonal is not longer than 1",
       {InputEvent::key(SDLK_w, true), InputEvent::key(SDLK_d, true)},
       0.0f,
       {0.70710677f, -0.70710677f}},
      {"half a stick", {InputEvent::joypad_motion(0, JOY_AXIS_LEFT_X, -0.5f)}, 0.0f, {-0.5f, 0}},
      {"half a stick past a radial dead zone of 0.25",
       {InputEvent::joypad_motion(0, JOY_AXIS_LEFT_X, -0.5f)},
       0.25f,
       {-1.0f / 3.0f, 0}},
      {"inside the radial dead zone", {InputEvent::joypad_motion(0, JOY_AXIS_LEFT_X, 0.2f)}, 0.25f, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input input;
    InputMap& map = input.get_input_map();
    map.action_add_event("move_left", InputBinding::key(SDLK_a));
    map.action_add_event("move_right", InputBinding::key(SDLK_d));
    map.action_add_event("move_up", InputBinding::key(SDLK_w));
    map.action_add_event("move_down", InputBinding::key(SDLK_s));
    // Device -1 ties the binding to no single pad, so the events from pad 0 match. The key
    // bindings of the same actions stay beside it.
    map.action_add_event("move_left", InputBinding::joypad_axis(JOY_AXIS_LEFT_X, -1.0f, -1, 0.1f));
    map.action_add_event("move_right", InputBinding::joypad_axis(JOY_AXIS_LEFT_X, 1.0f, -1, 0.1f));
    for (const InputEvent& e : c.events) input.push_event(e);
    input.begin_frame();
    // The order is negative x, positive x, negative y, positive y; swapping a pair would flip the
    // sign of that component.
    const Vec2 v = input.get_vector("move_left", "move_right", "move_up", "move_down", c.deadzone);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
  }
}

// Listens to the three dispatch stages; the interface consumes what `consume` says.
struct Stages {
  // The event types each stage received, in order of arrival.
  std::vector<InputEventType> watched, gui, game;
  // The listeners capture `this`, so the object must stay where it was built for as long as the
  // Input dispatches events.
  explicit Stages(Input& input, std::function<bool(const InputEvent&)> consume) {
    input.input_event.connect([this](const InputEvent& e) { watched.push_back(e.type); });
    input.gui_input.connect([this, consume](const InputEvent& e) {
      // Recorded before `consume` is asked, so the list also holds the events the interface goes
      // on to handle.
      gui.push_back(e.type);
      if (consume(e)) e.mark_handled();
    });
    input.unhandled_input.connect([this](const InputEvent& e) { game.push_back(e.type); });
  }
};

// An event passes the watchers, then the interface, then the game, and stops as soon as a stage
// marks it handled. Action state is kept apart from this and counts the event either way.
TEST(Input, EventsTheInterfaceHandlesDoNotReachTheGame) {
  Input input;
  input.get_input_map().action_add_event("ui_accept", InputBinding::key(SDLK_RETURN));
  // Stands in for an interface that takes the accept key and every mouse button but lets other
  // keys and mouse motion through.
  Stages stages(input, [&](const InputEvent& e) {
    return input.get_input_map().event_is_action_pressed(e, "ui_accept") ||
           e.type == InputEventType::MOUSE_BUTTON;
  });
  InputEvent handled_before = InputEvent::key(SDLK_x, true);
  handled_before.mark_handled();  // a pushed event starts unhandled, whatever it was
  input.push_event(handled_before);
  input.push_event(InputEvent::key(SDLK_RETURN, true));
  input.push_event(InputEvent::mouse_button(MOUSE_BUTTON_LEFT, true, {4, 5}));
  input.push_event(InputEvent::mouse_motion({6, 7}, {2, 2}));
  input.begin_frame();
  using T = InputEventType;
  EXPECT_EQ(stages.watched, (std::vector<T>{T::KEY, T::KEY, T::MOUSE_BUTTON, T::MOUSE_MOTION}));
  EXPECT_EQ(stages.gui, stages.watched);
  // The Return key and the mouse button were consumed. The x key gets through although it was
  // marked before the push, because pushing clears the mark.
  EXPECT_EQ(stages.game, (std::vector<T>{T::KEY, T::MOUSE_MOTION}));
  // Handled or not, the press counts for the action.
  EXPECT_TRUE(input.is_action_just_pressed("ui_accept"));
  // The motion came after the click at (4, 5), so its position is the one that stays.
  EXPECT_EQ(input.get_mouse_position(), Vec2(6, 7));

  // A watcher that marks an event keeps it from the interface too.
  Input second;
  Stages second_stages(second, [](const InputEvent&) { return false; });
  // The mark is set during the first stage, so neither of the two later stages may see the event.
  second.input_event.connect([](const InputEvent& e) { e.mark_handled(); });
  second.push_event(InputEvent::key(SDLK_x, true));
  second.begin_frame();
  EXPECT_EQ(second_stages.watched.size(), 1u);
  EXPECT_TRUE(second_stages.gui.empty());
  EXPECT_TRUE(second_stages.game.empty());
}

// SDL reports fingers in fractions of the screen and with ids of its own; the game must get
// pixels, small reusable indices and a world position.
TEST(Input, TouchEventsReachTheGameWithScreenAndWorldPositions) {
  Input input;
  // The fractions are multiplied by this size, so (0.5, 0.5) becomes (240, 135).
  input.set_screen_size({480, 270});
  // A scale of 2 and an offset of (100, 50), so the screen point (240, 135) maps to the world
  // point (580, 320).
  input.set_screen_to_world(Transform2D({2, 0}, {0, 2}, {100, 50}));
  std::vector<InputEvent> seen;
  input.unhandled_input.connect([&](const InputEvent& e) { seen.push_back(e); });

  // Builds a finger event on a zeroed SDL_Event, so fields that are not set here hold no leftover
  // data.
  auto finger = [](Uint32 type, SDL_FingerID id, float x, float y, float dx = 0, float dy = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    return e;
  };
  // Finger 77 takes index 0 and finger 12 takes index 1: indices follow the order of touching, not
  // the SDL id.
  input.handle_sdl_event(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  input.handle_sdl_event(finger(SDL_FINGERDOWN, 12, 0.25f, 0.0f));
  // The movement is scaled like the position: 0.25 of 480 gives a relative x of 120.
  input.handle_sdl_event(finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f, 0.25f, 0.0f));
  // Lifting finger 77 frees index 0 for the next new finger, while finger 12 keeps index 1.
  input.handle_sdl_event(finger(SDL_FINGERUP, 77, 0.75f, 0.5f));
  input.handle_sdl_event(finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f));  // a finger never down: dropped
  input.handle_sdl_event(finger(SDL_FINGERDOWN, 55, 0.0f, 1.0f));    // takes the freed index 0
  // A ready-made event skips the SDL translation, so (10, 20) is already in pixels; it still gets
  // its world position.
  input.push_event(InputEvent::screen_drag(1, {10, 20}, {1, 0}));
  input.begin_frame();

  struct Expected {
    InputEventType type;
    int index;
    bool pressed;
    Vec2 position;
    Vec2 relative;
  };
  using T = InputEventType;
  // Seven events go in and six come out, because the motion of finger 99 is dropped. Drags carry
  // pressed = false.
  const std::vector<Expected> expected = {
      {T::SCREEN_TOUCH, 0, true, {240, 135}, {}},       {T::SCREEN_TOUCH, 1, true, {120, 0}, {}},
      {T::SCREEN_DRAG, 0, false, {360, 135}, {120, 0}}, {T::SCREEN_TOUCH, 0, false, {360, 135}, {}},
      {T::SCREEN_TOUCH, 0, true, {0, 270}, {}},         {T::SCREEN_DRAG, 1, false, {10, 20}, {1, 0}},
  };
  // Must stop the test on a mismatch, since the loop below indexes `expected` by the size of
  // `seen`.
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].type, expected[i].type);
    EXPECT_EQ(seen[i].index, expected[i].index);
    EXPECT_EQ(seen[i].pressed, expected[i].pressed);
    EXPECT_EQ(seen[i].position, expected[i].position);
    EXPECT_EQ(seen[i].relative, expected[i].relative);
    EXPECT_EQ(seen[i].world_position, expected[i].position * 2.0f + Vec2(100, 50));
  }
}

// Six SDL events go in and four engine events must come out, in the same order.
TEST(Input, SdlKeyAndMouseEventsTranslate) {
  Input input;
  std::vector<InputEvent> seen;
  input.input_event.connect([&](const InputEvent& e) { seen.push_back(e); });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  key.key.keysym.scancode = SDL_SCANCODE_SPACE;
  key.key.keysym.mod = KMOD_LSHIFT;
  input.handle_sdl_event(key);
  // The same key event again, now flagged as a repeat, must arrive with echo set.
  key.key.repeat = 1;
  input.handle_sdl_event(key);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  button.button.x = 30;
  button.button.y = 40;
  // SDL puts this id on mouse events it makes from touches; it must come out as `emulated`.
  button.button.which = SDL_TOUCH_MOUSEID;
  input.handle_sdl_event(button);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.0f;
  // Flipped scrolling reports the opposite sign, so 1.0 has to come out as -1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  input.handle_sdl_event(wheel);
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;  // from a pad that never connected: dropped
  pad.cbutton.which = 5;
  input.handle_sdl_event(pad);
  SDL_Event window{};
  // A window event has no input counterpart here and adds nothing to the list.
  window.type = SDL_WINDOWEVENT;
  input.handle_sdl_event(window);
  input.begin_frame();

  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].type, InputEventType::KEY);
  EXPECT_EQ(seen[0].keycode, SDLK_SPACE);
  EXPECT_EQ(seen[0].scancode, SDL_SCANCODE_SPACE);
  EXPECT_EQ(seen[0].modifiers, KMOD_LSHIFT);
  EXPECT_TRUE(seen[0].pressed);
  EXPECT_FALSE(seen[0].echo);
  EXPECT_TRUE(seen[1].echo);
  EXPECT_EQ(seen[2].type, InputEventType::MOUSE_BUTTON);
  EXPECT_EQ(seen[2].button_index, MOUSE_BUTTON_RIGHT);
  EXPECT_EQ(seen[2].position, Vec2(30, 40));
  EXPECT_TRUE(seen[2].emulated);
  EXPECT_EQ(seen[3].type, InputEventType::MOUSE_WHEEL);
  EXPECT_EQ(seen[3].wheel, Vec2(0, -1));
  // The wheel event was given no position, so it carries the last known mouse position, that of
  // the button press.
  EXPECT_EQ(seen[3].position, Vec2(30, 40));
  EXPECT_TRUE(input.is_physical_key_pressed(SDL_SCANCODE_SPACE));
  EXPECT_TRUE(input.is_mouse_button_pressed(MOUSE_BUTTON_RIGHT));
}

TEST(Input, JoypadConnectionsKeepTheListAndReleaseWhatAPadHeld) {
  Input input;
  input.get_input_map().action_add_event(kAction, InputBinding::joypad_button(JOY_BUTTON_X));
  std::vector<std::pair<JoypadInfo, bool>> changes;
  input.joy_connection_changed.connect([&](const JoypadInfo& j, bool connected) {
    changes.emplace_back(j, connected);
    // Checks the order of work: the list is updated before the signal fires. A listener can look
    // up a pad that has just connected, and gets null for one that has just gone.
    EXPECT_EQ(input.get_joypad(j.device) != nullptr, connected);
  });
  const JoypadInfo pad0{0, "Pad", "03000000de280000ff11000001000000", true};
  const JoypadInfo pad1{1, "Stick", "0300000000f000000300000000010000", false};
  input.push_event(InputEvent::joypad_connection(pad0, true));
  input.push_event(InputEvent::joypad_connection(pad1, true));
  // Queued behind the pad's own connection event; both are handled in order within the same frame.
  input.push_event(InputEvent::joypad_button(1, JOY_BUTTON_X, true));
  input.begin_frame();
  EXPECT_EQ(input.get_connected_joypads(), (std::vector<JoypadInfo>{pad0, pad1}));
  EXPECT_TRUE(input.is_action_pressed(kAction));

  // No release event is sent for the held button; the disconnection alone must end the hold and
  // set the just-released edge.
  input.push_event(InputEvent::joypad_connection(pad1, false));
  input.begin_frame();
  EXPECT_EQ(input.get_connected_joypads(), (std::vector<JoypadInfo>{pad0}));
  EXPECT_FALSE(input.is_action_pressed(kAction));
  EXPECT_TRUE(input.is_action_just_released(kAction));
  EXPECT_FALSE(input.is_joy_button_pressed(1, JOY_BUTTON_X));
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[2], std::make_pair(pad1, false));
}

TEST(InputMap, RebindingAndEventMatching) {
  InputMap map;
  map.add_default_ui_actions();
  // Clears the default bindings of this action only, which is why Return no longer matches below
  // while the other ui actions keep theirs.
  map.action_erase_events("ui_accept");
  map.action_add_event("ui_accept", InputBinding::key(SDLK_e));
  // Adding an equal binding twice must leave a single entry.
  map.action_add_event("ui_accept", InputBinding::key(SDLK_e));
  EXPECT_EQ(map.action_get_events("ui_accept"), std::vector<InputBinding>{InputBinding::key(SDLK_e)});
  EXPECT_TRUE(map.action_get_events("no_such_action").empty());

  struct Case {
    InputEvent event;
    const char* action;
    // `is_action` says whether the event concerns the action at all, pressed or not; the other two
    // tell which way it went.
    bool is_action, pressed, released;
  };
  // An echo belongs to the action but is neither a press nor a release. An axis event that does
  // not press the action counts as a release, whether it is inside the dead zone (-0.2) or on the
  // opposite side (0.8), so a stick thrown from up to down lets go of ui_up.
  const std::vector<Case> cases = {
      {InputEvent::key(SDLK_e, true), "ui_accept", true, true, false},
      {InputEvent::key(SDLK_e, true, true), "ui_accept", true, false, false},
      {InputEvent::key(SDLK_e, false), "ui_accept", true, false, true},
      {InputEvent::key(SDLK_RETURN, true), "ui_accept", false, false, false},
      {InputEvent::joypad_motion(1, JOY_AXIS_LEFT_Y, -0.8f), "ui_up", true, true, false},
      {InputEvent::joypad_motion(1, JOY_AXIS_LEFT_Y, -0.2f), "ui_up", true, false, true},
      {InputEvent::joypad_motion(1, JOY_AXIS_LEFT_Y, 0.8f), "ui_up", true, false, true},
      {InputEvent::joypad_button(0, JOY_BUTTON_DPAD_DOWN, true), "ui_down", true, true, false},
      {InputEvent::joypad_button(0, JOY_BUTTON_B, true), "ui_cancel", true, true, false},
      {InputEvent::mouse_button(MOUSE_BUTTON_LEFT, true, {}), "ui_cancel", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    EXPECT_EQ(map.event_is_action(c.event, c.action), c.is_action);
    EXPECT_EQ(map.event_is_action_pressed(c.event, c.action), c.pressed);
    EXPECT_EQ(map.event_is_action_released(c.event, c.action), c.released);
  }
  // The last argument lets key repeats count as presses, which the table shows is off by default.
  EXPECT_TRUE(map.event_is_action_pressed(InputEvent::key(SDLK_e, true, true), "ui_accept", true));
}

TEST(Input, TouchFirstHintAndCursorWithoutAWindow) {
  Input input;
  EXPECT_FALSE(input.is_touch_first_device());  // a desktop build
  input.set_touch_first_device(true);
  EXPECT_TRUE(input.is_touch_first_device());
  // The test creates no window, so the visibility must be remembered by Input itself.
  input.set_cursor_visible(false);
  EXPECT_FALSE(input.is_cursor_visible());
  // Nothing here registers the object by hand; building it is enough to make it the current one.
  EXPECT_EQ(Input::current(), &input);
}

// A browser on a phone looks like a desktop until the first finger: touch mode starts
// there and ends at a key or a real mouse press, never at the mouse events the platform
// makes from touches, nor at a release or a drag.
TEST(Input, TouchModeFollowsTheLastPressingDevice) {
  Input input;
  std::vector<bool> changes;
  ScopedConnection watch = input.touch_first_changed.connect([&](bool touch) { changes.push_back(touch); });
  // The same press as the first step apart from the `emulated` flag, so only that flag can explain
  // the different result.
  InputEvent from_touch = InputEvent::mouse_button(1, true, {5, 5});
  from_touch.emulated = true;
  const struct {
    InputEvent event;
    // The steps build on each other. Touch 0 turns the mode on; the emulated click, the drag and
    // the key release leave it on; the key press turns it off. The lifted finger does not turn it
    // back on, touch 1 does, and the real click ends it.
    bool touch_after;
  } steps[] = {
      {InputEvent::mouse_button(1, true, {5, 5}), false},
      {InputEvent::screen_touch(0, true, {5, 5}), true},
      {from_touch, true},
      {InputEvent::screen_drag(0, {9, 9}, {4, 4}), true},
      {InputEvent::key(SDLK_a, false), true},
      {InputEvent::key(SDLK_a, true), false},
      {InputEvent::screen_touch(0, false, {5, 5}), false},
      {InputEvent::screen_touch(1, true, {5, 5}), true},
      {InputEvent::mouse_button(1, true, {5, 5}), false},
  };
  for (const auto& s : steps) {
    input.push_event(s.event);
    input.begin_frame();
    EXPECT_EQ(input.is_touch_first_device(), s.touch_after);
  }
  // Nine steps but four entries: the signal fires on a change of mode, not on each event that
  // confirms it.
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

// Virtual SDL joypads: the real connection path (open, GUID, mapping, device ids, close)
// without hardware.
class VirtualPads {
 public:
  explicit VirtualPads(Input& input) : input_(input) {}
  // Always detaches index 0, because the remaining pads move down after each removal. The last
  // pump hands the removals to the Input, which must therefore still be alive.
  ~VirtualPads() {
    while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
    pump();
  }
  // The SDL device index of a new pad.
  int attach(const char* name, bool mapped) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // SDL supplies a mapping for the game controller type; the arcade stick stays without one and
    // speaks through raw buttons.
    desc.type = mapped ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_ARCADE_STICK;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    // SDL returns a negative number on failure, which the callers check for.
    return SDL_JoystickAttachVirtualEx(&desc);
  }
  // Finds the pad by name, because SDL's device indices shift when a pad is detached.
  void set_button(const char* name, int button, bool down) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (std::string(SDL_JoystickNameForIndex(i)) != name) continue;
      // SDL finds only joysticks that are already open, so pump must have run after attach for the
      // Input to open this one.
      SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
      ASSERT_NE(js, nullptr);
      // Only stores the wanted state; the event appears at the SDL_JoystickUpdate of the next
      // pump.
      SDL_JoystickSetVirtualButton(js, button, down ? 1 : 0);
    }
  }
  void detach(const char* name) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (std::string(SDL_JoystickNameForIndex(i)) == name) SDL_JoystickDetachVirtual(i);
    }
  }
  // The order matters: the update turns the virtual states into SDL events, the poll loop hands
  // them to the Input, and begin_frame handles them.
  void pump() {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_.handle_sdl_event(e);
    input_.begin_frame();
  }

 private:
  Input& input_;
};

TEST(Input, SdlJoypadsConnectSpeakAndDisconnect) {
  std::vector<InputEvent> events;
  std::vector<std::pair<int, bool>> changes;
  Input input;
  ASSERT_TRUE(input.open_joypads());
  input.input_event.connect([&](const InputEvent& e) { events.push_back(e); });
  input.joy_connection_changed.connect(
      [&](const JoypadInfo& j, bool c) { changes.emplace_back(j.device, c); });
  VirtualPads pads(input);  // detaches what is left before the listeners' lists go

  ASSERT_GE(pads.attach("Pad A", true), 0);
  ASSERT_GE(pads.attach("Stick B", false), 0);
  pads.pump();
  ASSERT_EQ(input.get_connected_joypads().size(), 2u);
  // Copies, because the list changes when pads come and go later in the test.
  const JoypadInfo a = input.get_connected_joypads()[0], b = input.get_connected_joypads()[1];
  EXPECT_EQ(a.device, 0);
  EXPECT_EQ(a.name, "Pad A");
  EXPECT_TRUE(a.has_mapping);
  EXPECT_EQ(b.device, 1);
  EXPECT_FALSE(b.has_mapping);
  // An SDL GUID has 16 bytes, written as 32 lowercase hex digits.
  EXPECT_EQ(a.guid.size(), 32u);
  EXPECT_EQ(a.guid.find_first_not_of("0123456789abcdef"), std::string::npos);

  // A mapped pad speaks once per press (its raw joystick echo is dropped); a pad
  // without a mapping speaks through its raw buttons. Axes that did not move say nothing.
  pads.set_button("Pad A", SDL_CONTROLLER_BUTTON_X, true);
  pads.set_button("Stick B", 3, true);
  pads.pump();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, InputEventType::JOYPAD_BUTTON);
  // The order of the two pads' events is left open: devices 0 and 1 add up to 1 either way.
  EXPECT_EQ(events[0].device + events[1].device, 1);
  EXPECT_TRUE(input.is_joy_button_pressed(0, JOY_BUTTON_X));
  EXPECT_TRUE(input.is_joy_button_pressed(1, 3));

  // Detached while X is still held, so the check below shows that losing the pad releases the
  // button.
  pads.detach("Pad A");
  pads.pump();
  EXPECT_FALSE(input.is_joy_button_pressed(0, JOY_BUTTON_X));
  ASSERT_EQ(input.get_connected_joypads().size(), 1u);
  EXPECT_EQ(input.get_connected_joypads()[0].name, "Stick B");
  ASSERT_GE(pads.attach("Pad C", true), 0);
  pads.pump();
  ASSERT_NE(input.get_joypad(0), nullptr);  // the freed id is given again
  EXPECT_EQ(input.get_joypad(0)->name, "Pad C");
  // Stick B keeps id 1 throughout; Pad C gets the 0 that Pad A gave up.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {0, false}, {0, true}}));
}

}  // namespace
}  // namespace engine
