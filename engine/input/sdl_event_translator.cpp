/*
 * Turns one SDL event at a time into at most one engine event through a single switch, with the
 * small state this needs. Only connect() fills pads_, so a button or axis event gives nothing
 * until its pad's device-added event has been translated. SDL's instance ids and finger ids are
 * looked up in pads_ and fingers_ and replaced by small numbers, which become free again on
 * disconnect or lift. The last mouse position is kept because wheel events are reported at it.
 */
#include "engine/input/sdl_event_translator.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

float axis_value(Sint16 raw) {
  // The negative side of Sint16 reaches one step further than the positive: 32767 gives exactly 1,
  // while -32768 gives about -1.00003 and is clamped to -1.
  return std::max(-1.0f, float(raw) / 32767.0f);
}

void close_pad(SDL_GameController* controller, SDL_Joystick* joystick) {
  // A mapped pad's joystick pointer was obtained from its controller and goes away with it, so
  // just one of the two is closed.
  if (controller) {
    SDL_GameControllerClose(controller);
  } else {
    SDL_JoystickClose(joystick);
  }
}

}  // namespace

SdlEventTranslator::~SdlEventTranslator() {
  close_joypads();
}

void SdlEventTranslator::close_joypads() {
  for (const Pad& pad : pads_) close_pad(pad.controller, pad.joystick);
  // Emptying the list keeps the destructor from closing the same handles again after an explicit
  // call. No disconnect events come from here.
  pads_.clear();
}

std::optional<InputEvent> SdlEventTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      InputEvent out =
          InputEvent::key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0, e.key.keysym.scancode);
      out.modifiers = e.key.keysym.mod;
      return out;
    }
    case SDL_TEXTINPUT:
      return InputEvent::text_input(e.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      mouse_position_ = Vec2(float(e.button.x), float(e.button.y));
      InputEvent out =
          InputEvent::mouse_button(e.button.button, e.type == SDL_MOUSEBUTTONDOWN, mouse_position_);
      // SDL also makes mouse events out of touches, under this special mouse id. The mark lets a
      // receiver that handles the touch itself tell the copy apart.
      out.emulated = e.button.which == SDL_TOUCH_MOUSEID;
      return out;
    }
    case SDL_MOUSEMOTION: {
      mouse_position_ = Vec2(float(e.motion.x), float(e.motion.y));
      InputEvent out =
          InputEvent::mouse_motion(mouse_position_, Vec2(float(e.motion.xrel), float(e.motion.yrel)));
      out.emulated = e.motion.which == SDL_TOUCH_MOUSEID;
      return out;
    }
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its amounts with the opposite sign, so -2 becomes 2 here and both
      // settings scroll the same way.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // The wheel event's own position is in window pixels; the last motion is logical.
      InputEvent out =
          InputEvent::mouse_wheel(Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip, mouse_position_);
      out.emulated = e.wheel.which == SDL_TOUCH_MOUSEID;
      return out;
    }
    case SDL_JOYDEVICEADDED:
      // Here "which" is a device index, valid for opening; in the removal event below, and in
      // button and axis events, it is the instance id.
      return connect(e.jdevice.which);
    case SDL_JOYDEVICEREMOVED:
      return disconnect(e.jdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const Pad* pad = find_pad(e.cbutton.which, true)) {
        return InputEvent::joypad_button(pad->info.device, e.cbutton.button,
                                         e.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return std::nullopt;
    case SDL_CONTROLLERAXISMOTION:
      return axis_motion(find_pad(e.caxis.which, true), e.caxis.axis, e.caxis.value);
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (const Pad* pad = find_pad(e.jbutton.which, false)) {
        return InputEvent::joypad_button(pad->info.device, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
      }
      return std::nullopt;
    case SDL_JOYAXISMOTION:
      return axis_motion(find_pad(e.jaxis.which, false), e.jaxis.axis, e.jaxis.value);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      const bool down = e.type == SDL_FINGERDOWN;
      // A press may take a new index, a lift may not: lifting an unknown finger gives -1 and no
      // event.
      const int index = finger_index(e.tfinger.fingerId, down);
      if (index < 0) return std::nullopt;
      if (!down) {
        // The index was read above, so the event still carries it while the next finger to go down
        // can already reuse it.
        std::erase_if(fingers_, [&](const auto& f) { return f.first == e.tfinger.fingerId; });
      }
      return InputEvent::screen_touch(index, down, finger_position(e.tfinger.x, e.tfinger.y));
    }
    case SDL_FINGERMOTION: {
      const int index = finger_index(e.tfinger.fingerId, false);
      if (index < 0) return std::nullopt;
      // finger_position only scales and adds no offset, so it suits movements as well: on a screen
      // 1280 wide, a dx of 0.1 becomes 128 pixels.
      return InputEvent::screen_drag(index, finger_position(e.tfinger.x, e.tfinger.y),
                                     finger_position(e.tfinger.dx, e.tfinger.dy));
    }
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> SdlEventTranslator::connect(int device_index) {
  // The empty braces zero the axes, which axis_motion relies on to drop the zeros reported at
  // connection.
  Pad pad{};
  const bool mapped = SDL_IsGameController(device_index);
  if (mapped) {
    pad.controller = SDL_GameControllerOpen(device_index);
    pad.joystick = pad.controller ? SDL_GameControllerGetJoystick(pad.controller) : nullptr;
  } else {
    pad.joystick = SDL_JoystickOpen(device_index);
  }
  if (!pad.joystick) return std::nullopt;
  pad.instance = SDL_JoystickInstanceID(pad.joystick);
  // SDL counts how often a device is opened, so closing the second handle leaves the first one
  // valid.
  if (std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instance == pad.instance; })) {
    // Opened twice (SDL reports some pads again): keep the first handle only.
    close_pad(pad.controller, pad.joystick);
    return std::nullopt;
  }
  // Room for the 32 hex digits of the GUID and the closing null.
  char guid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pad.joystick), guid, sizeof guid);
  const char* name = pad.controller ? SDL_GameControllerName(pad.controller) : SDL_JoystickName(pad.joystick);
  // The id is chosen before the pad joins the list, so the new pad cannot count as a holder of an
  // id.
  pad.info = JoypadInfo{free_device_id(), name ? name : "", guid, mapped};
  pads_.push_back(pad);
  return InputEvent::joypad_connection(pad.info, true);
}

std::optional<InputEvent> SdlEventTranslator::disconnect(SDL_JoystickID instance) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instance == instance; });
  if (it == pads_.end()) return std::nullopt;
  close_pad(it->controller, it->joystick);
  // The info is moved out first because erase destroys the pad; its device id is free for the next
  // pad, while the others keep theirs.
  InputEvent out = InputEvent::joypad_connection(std::move(it->info), false);
  pads_.erase(it);
  return out;
}

std::optional<InputEvent> SdlEventTranslator::axis_motion(Pad* pad, int axis, Sint16 raw) {
  if (!pad || axis < 0) return std::nullopt;
  const float value = axis_value(raw);
  // Axes from MAX_AXES up have no remembered value, so their reports pass through even when
  // unchanged.
  if (axis < MAX_AXES) {
    if (pad->axes[axis] == value) return std::nullopt;
    pad->axes[axis] = value;
  }
  return InputEvent::joypad_motion(pad->info.device, axis, value);
}

SdlEventTranslator::Pad* SdlEventTranslator::find_pad(SDL_JoystickID instance, bool mapped) {
  for (Pad& p : pads_) {
    // Mapped pads send raw joystick events besides the controller ones; refusing the wrong layer
    // keeps one press from being reported twice. The pointer is valid only until pads_ changes.
    if (p.instance == instance) return (p.controller != nullptr) == mapped ? &p : nullptr;
  }
  return nullptr;
}

int SdlEventTranslator::free_device_id() const {
  int id = 0;
  while (std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.info.device == id; })) ++id;
  return id;
}

int SdlEventTranslator::finger_index(SDL_FingerID finger, bool allocate) {
  for (const auto& [id, index] : fingers_) {
    // A known finger keeps its index, even if a second press arrives for it.
    if (id == finger) return index;
  }
  if (!allocate) return -1;
  int index = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == index; }))
    ++index;
  fingers_.emplace_back(finger, index);
  return index;
}

}  // namespace engine
