/*
 * Turns a `Replay` into one string of bytes and back: a magic text, the format number, a JSON
 * header, the frames, the checkpoints and a checksum over all of that. Writer and reader go
 * through the same fields in the same order, so `encode` and `decode`, `write_event` and
 * `read_event`, `header_of` and `read_header` have to change in pairs. `decode` fills a replay of
 * its own and hands it over only once everything has passed, so a failed `load` leaves the
 * caller's replay as it was.
 */
#include "src/replay/replay.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/byte_stream.h"
#include "engine/io/json.h"

namespace game {

namespace {

using engine::InputEvent;
using engine::InputEventType;

constexpr std::string_view MAGIC = "WBMREPLAY";
constexpr uint64_t FORMAT = 1;
// Far more than any run holds: a count beyond it is damage, not a long run.
constexpr uint64_t MAX_COUNT = uint64_t(1) << 28;

// A frame's first byte: which parts follow.
constexpr uint8_t NEW_DELTA = 1;
constexpr uint8_t HAS_EVENTS = 2;

// A screen a run can have been played on: the window resized or turned meanwhile gives
// the replay a new one. Anything else is damage.
constexpr int MAX_SCREEN_SIDE = 4096;
// A whole number from 1 to 4096: 960 passes, 960.5 does not, and NaN fails the first comparison.
// Taking a double lets the header's integers and an event's floats share the test.
bool is_screen_side(double side) {
  return side >= 1.0 && side <= MAX_SCREEN_SIDE && side == std::floor(side);
}

void write_vec(engine::ByteWriter& out, engine::Vec2 v) {
  out.f32(v.x);
  out.f32(v.y);
}

engine::Vec2 read_vec(engine::ByteReader& in) {
  // x is read into a variable first because the bytes hold x before y.
  const float x = in.f32();
  return {x, in.f32()};
}

// Only the fields each kind of event uses, so that a frame of key presses takes a few bytes.
void write_event(engine::ByteWriter& out, const InputEvent& e) {
  out.u8(uint8_t(e.type));
  // One bit for each flag, written for every kind of event: a pressed key that is an echo gives 1
  // | 2 = 3.
  out.u8(uint8_t(e.pressed) | uint8_t(e.echo) << 1 | uint8_t(e.emulated) << 2 | uint8_t(e.connected) << 3);
  // Nothing in the bytes marks where an event ends. `read_event` must take exactly these fields
  // for each kind, or everything after the event is read from the wrong place.
  switch (e.type) {
    case InputEventType::KEY:
      out.svarint(e.keycode);
      out.svarint(e.scancode);
      out.svarint(e.modifiers);
      break;
    case InputEventType::TEXT:
      out.text(e.text);
      break;
    case InputEventType::MOUSE_BUTTON:
      out.svarint(e.button_index);
      write_vec(out, e.position);
      break;
    case InputEventType::MOUSE_MOTION:
    case InputEventType::SCREEN_DRAG:
      out.svarint(e.index);
      write_vec(out, e.position);
      write_vec(out, e.relative);
      break;
    case InputEventType::MOUSE_WHEEL:
      write_vec(out, e.wheel);
      write_vec(out, e.position);
      break;
    case InputEventType::JOYPAD_BUTTON:
      out.svarint(e.device);
      out.svarint(e.button_index);
      break;
    case InputEventType::JOYPAD_MOTION:
      out.svarint(e.device);
      out.svarint(e.axis);
      out.f32(e.axis_value);
      break;
    case InputEventType::JOYPAD_CONNECTION:
      out.svarint(e.device);
      out.svarint(e.joypad.device);
      out.text(e.joypad.name);
      out.text(e.joypad.guid);
      out.u8(e.joypad.has_mapping);
      break;
    case InputEventType::SCREEN_TOUCH:
      out.svarint(e.index);
      write_vec(out, e.position);
      break;
    case InputEventType::WINDOW_FOCUS:
      break;
    case InputEventType::SCREEN_RESIZE:
      write_vec(out, e.size);
      break;
  }
}

bool read_event(engine::ByteReader& in, InputEvent& e) {
  const uint8_t type = in.u8();
  // Tested before the cast. SCREEN_RESIZE serves as the highest kind, so a kind numbered above it
  // is refused until this bound moves.
  if (type > uint8_t(InputEventType::SCREEN_RESIZE)) return false;
  e.type = InputEventType(type);
  const uint8_t flags = in.u8();
  e.pressed = flags & 1;
  e.echo = flags & 2;
  e.emulated = flags & 4;
  e.connected = flags & 8;
  switch (e.type) {
    case InputEventType::KEY:
      e.keycode = int(in.svarint());
      e.scancode = int(in.svarint());
      e.modifiers = int(in.svarint());
      break;
    case InputEventType::TEXT:
      e.text = in.text();
      break;
    case InputEventType::MOUSE_BUTTON:
      e.button_index = int(in.svarint());
      e.position = read_vec(in);
      break;
    case InputEventType::MOUSE_MOTION:
    case InputEventType::SCREEN_DRAG:
      e.index = int(in.svarint());
      e.position = read_vec(in);
      e.relative = read_vec(in);
      break;
    case InputEventType::MOUSE_WHEEL:
      e.wheel = read_vec(in);
      e.position = read_vec(in);
      break;
    case InputEventType::JOYPAD_BUTTON:
      e.device = int(in.svarint());
      e.button_index = int(in.svarint());
      break;
    case InputEventType::JOYPAD_MOTION:
      e.device = int(in.svarint());
      e.axis = int(in.svarint());
      e.axis_value = in.f32();
      break;
    case InputEventType::JOYPAD_CONNECTION:
      e.device = int(in.svarint());
      e.joypad.device = int(in.svarint());
      e.joypad.name = in.text();
      e.joypad.guid = in.text();
      e.joypad.has_mapping = in.u8() != 0;
      break;
    case InputEventType::SCREEN_TOUCH:
      e.index = int(in.svarint());
      e.position = read_vec(in);
      break;
    case InputEventType::WINDOW_FOCUS:
      break;
    case InputEventType::SCREEN_RESIZE:
      e.size = read_vec(in);
      // Playback makes the game's screen this size, cut to integers, so a size no screen can have
      // is refused here.
      if (!is_screen_side(e.size.x) || !is_screen_side(e.size.y)) return false;
      break;
  }
  // Running out of bytes does not leave the switch early; it shows only here, in the reader's
  // state.
  return in.ok();
}

engine::Value header_of(const Replay& r) {
  engine::Value h = engine::Value::object();
  h["game_version"] = r.game_version;
  h["seed"] = r.seed;
  h["difficulty"] = r.difficulty;
  h["slot"] = r.slot;
  h["continued"] = r.continued;
  h["slot_data"] = r.slot_data;
  h["settings"] = r.settings;
  h["screen"] = {r.screen.width, r.screen.height};
  h["input_source"] = r.input_source;
  h["controller_device"] = r.controller_device;
  h["has_touchscreen"] = r.has_touchscreen;
  h["scene_made_at_frame_end"] = r.scene_made_at_frame_end;
  return h;
}

// Every field checked before it is taken: a header from a file is not trusted.
bool read_header(const engine::Value& h, Replay& r, std::string& error) {
  // Both helpers ask `contains` before they index, so a missing key is refused just like one of
  // the wrong kind.
  const auto integer = [&h](const char* key) { return h.contains(key) && h[key].is_number_integer(); };
  const auto boolean = [&h](const char* key) { return h.contains(key) && h[key].is_boolean(); };
  // The chain stops at the first failure, so the order matters: the object test comes before the
  // lookups, and the array's size before its two elements. `slot_data` only has to be present
  // here, because null stands for an unused slot; its kind is tested with the ranges below.
  if (!h.is_object() || !h.contains("game_version") || !h["game_version"].is_string() ||
      !h.contains("seed") || !h["seed"].is_number_unsigned() || !integer("difficulty") || !integer("slot") ||
      !boolean("continued") || !h.contains("slot_data") || !h.contains("settings") ||
      !h["settings"].is_object() || !h.contains("screen") || !h["screen"].is_array() ||
      h["screen"].size() != 2 || !h["screen"][0].is_number_integer() || !h["screen"][1].is_number_integer() ||
      !integer("input_source") || !integer("controller_device") || !boolean("has_touchscreen")) {
    error = "its header lacks a field or has one of the wrong kind";
    return false;
  }
  r.game_version = h["game_version"].get<std::string>();
  r.seed = h["seed"].get<uint64_t>();
  r.difficulty = h["difficulty"].get<int>();
  r.slot = h["slot"].get<int>();
  r.continued = h["continued"].get<bool>();
  r.slot_data = h["slot_data"];
  r.settings = h["settings"];
  r.screen = {h["screen"][0].get<int>(), h["screen"][1].get<int>()};
  r.input_source = h["input_source"].get<int>();
  r.controller_device = h["controller_device"].get<int>();
  r.has_touchscreen = h["has_touchscreen"].get<bool>();
  // Older recordings do not say; most were made by the program's own runs.
  if (h.contains("scene_made_at_frame_end")) {
    // An absent key leaves the struct's default, false; one that is present must still be a
    // boolean.
    if (!h["scene_made_at_frame_end"].is_boolean()) {
      error = "its header lacks a field or has one of the wrong kind";
      return false;
    }
    r.scene_made_at_frame_end = h["scene_made_at_frame_end"].get<bool>();
  }
  // The player casts the difficulty and the input source to enums, so numbers outside 0 to 2 must
  // not get that far.
  if (r.difficulty < 0 || r.difficulty > 2 || r.slot < 0 || r.slot > 3 || r.input_source < 0 ||
      r.input_source > 2 || (!r.slot_data.is_null() && !r.slot_data.is_object()) ||
      !is_screen_side(r.screen.width) || !is_screen_side(r.screen.height)) {
    error = "its header holds a value out of range";
    return false;
  }
  return true;
}

}  // namespace

std::string Replay::encode() const {
  engine::ByteWriter out;
  out.raw(MAGIC);
  out.varint(FORMAT);
  out.text(engine::to_json_text(header_of(*this), false));
  out.varint(frames.size());
  double last_delta = 0.0;
  for (const ReplayFrame& frame : frames) {
    // A length is written only when it differs from the frame before, starting from 0. Three
    // frames without events of 1/60, 1/60 and 1/30 s take a flag byte and a double, a flag byte
    // alone, then both again. The comparison is exact, so playback gets the recorded lengths
    // unrounded.
    const bool new_delta = frame.delta != last_delta;
    out.u8(uint8_t(new_delta ? NEW_DELTA : 0) | uint8_t(frame.events.empty() ? 0 : HAS_EVENTS));
    if (new_delta) out.f64(frame.delta);
    last_delta = frame.delta;
    if (frame.events.empty()) continue;
    out.varint(frame.events.size());
    for (const InputEvent& event : frame.events) write_event(out, event);
  }
  out.varint(checkpoints.size());
  uint64_t last_frame = 0;
  for (const ReplayCheckpoint& c : checkpoints) {
    // Stored as the step from the checkpoint before: frames 59, 119 and 179 become 59, 60 and 60,
    // which keeps the numbers short. The checkpoints must be in ascending order, since a step back
    // would wrap around in unsigned arithmetic.
    out.varint(c.frame - last_frame);
    last_frame = c.frame;
    out.u64(c.hash);
  }
  out.u64(engine::fnv1a64(out.bytes()));
  return out.bytes();
}

bool Replay::decode(std::string_view bytes, Replay& out, std::string& error) {
  // The length is tested first: with fewer than 9 + 8 = 17 bytes there is no room for the magic
  // text and the checksum, and the subtraction below could go under zero.
  if (bytes.size() < MAGIC.size() + sizeof(uint64_t) || bytes.substr(0, MAGIC.size()) != MAGIC) {
    error = "it is not a replay";
    return false;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - sizeof(uint64_t));
  engine::ByteReader sum(bytes.substr(body.size()));
  // The sum is compared before anything is parsed, so a file in another format gets its own
  // message only if it closes with this same checksum. A match says just that the bytes are the
  // ones summed; the fields are still checked one by one.
  if (engine::fnv1a64(body) != sum.u64()) {
    error = "its checksum does not match (the file is cut short or changed)";
    return false;
  }
  engine::ByteReader in(body.substr(MAGIC.size()));
  if (in.varint() != FORMAT) {
    error = "it was written in another replay format";
    return false;
  }
  Replay r;
  const std::optional<engine::Value> header = engine::parse_json(in.text());
  if (!in.ok() || !header) {
    error = "its header is not readable";
    return false;
  }
  if (!read_header(*header, r, error)) return false;

  const uint64_t frame_count = in.varint();
  // Tested before the resize, which makes all the frames at once. The limit of 268,435,456 frames
  // is about 51 days at 60 frames a second.
  if (!in.ok() || frame_count > MAX_COUNT) {
    error = "its frame count is damaged";
    return false;
  }
  r.frames.resize(size_t(frame_count));
  // Starts at 0 as in `encode`, and carries over to each frame that brings no length of its own.
  double delta = 0.0;
  for (size_t f = 0; f < r.frames.size() && in.ok(); ++f) {
    ReplayFrame& frame = r.frames[f];
    const uint8_t parts = in.u8();
    // Bits other than the two known ones are damage. `fail` only marks the reader; the loop's
    // condition then ends the frames, and the test after the loop reports it.
    if (parts & ~(NEW_DELTA | HAS_EVENTS)) in.fail();
    // The range test below is written as a negation so that NaN, which fails every comparison, is
    // refused too.
    if (parts & NEW_DELTA) delta = in.f64();
    // Frames run forwards and never longer than the longest stall a loop hands on.
    if (!(delta >= 0.0 && delta <= 1.0)) in.fail();
    frame.delta = delta;
    if (!(parts & HAS_EVENTS)) continue;
    const uint64_t count = in.varint();
    // `encode` sets HAS_EVENTS only for a frame that has some, so a count of 0 is damage. The
    // break on the next line must come before the resize, which would otherwise use a refused
    // count.
    if (count == 0 || count > MAX_COUNT) in.fail();
    if (!in.ok()) break;
    frame.events.resize(size_t(count));
    for (InputEvent& event : frame.events) {
      // An event can be refused although its bytes were all there, for an unknown kind or an
      // impossible screen size, so the refusal is passed on to the reader.
      if (!read_event(in, event)) in.fail();
    }
  }
  const uint64_t checkpoint_count = in.varint();
  // Failures from the frame loop surface here. There can be no more checkpoints than frames, as
  // each belongs to a frame of its own.
  if (!in.ok() || checkpoint_count > frame_count) {
    error = "its frames are damaged";
    return false;
  }
  uint64_t frame = 0;
  for (uint64_t i = 0; i < checkpoint_count && in.ok(); ++i) {
    frame += in.varint();
    r.checkpoints.push_back({frame, in.u64()});
  }
  // Bytes left over before the checksum are damage too. A checkpoint's frame counts from 0, so
  // with 180 frames the last one allowed is 179.
  if (!in.ok() || !in.at_end() || (!r.checkpoints.empty() && r.checkpoints.back().frame >= frame_count)) {
    error = "its checks of the run's state are damaged";
    return false;
  }
  out = std::move(r);
  return true;
}

bool Replay::save(const std::filesystem::path& path) const {
  // A bare file name has no parent path, and then there is no directory to make.
  if (path.has_parent_path() && !engine::make_dirs(path.parent_path())) return false;
  return engine::write_file_atomic(path, encode());
}

bool Replay::load(const std::filesystem::path& path, Replay& out, std::string& error) {
  const std::optional<std::string> bytes = engine::read_file(path);
  if (!bytes) {
    error = "Cannot read replay: " + path.string();
    return false;
  }
  // `decode` words its reasons to fit in these brackets, as in "Damaged replay: run.bin (it is not
  // a replay)"; a new reason should read the same way.
  std::string reason;
  if (!decode(*bytes, out, reason)) {
    error = "Damaged replay: " + path.string() + " (" + reason + ")";
    return false;
  }
  return true;
}

}  // namespace game
