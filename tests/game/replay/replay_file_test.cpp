/*
 * Writes replays to disk and reads them back, checking that nothing is lost, that idle frames stay
 * small and that damaged files are refused with a fitting reason. The tests start from one sample
 * replay, which is compared field by field, lengthened or spoiled in a single place. Spoiled
 * replays go through encode() like good ones, so they reach the loader as well-formed files with a
 * wrong value inside.
 */
#include <gtest/gtest.h>

#include "engine/io/atomic_file.h"
#include "src/replay/replay.h"
#include "tests/engine/io/temp_dir.h"

namespace game::test {
namespace {

using engine::InputEvent;

// A replay with one event of every kind and frames of changing lengths.
Replay sample() {
  // Values differ from one another where they can, so that two fields swapped on the way would
  // show. Other tests change frames and events by position, so the order of the frames matters.
  Replay r;
  r.game_version = "0.1.0";
  // The highest bit is set, so the seed does not fit a signed 64-bit number and would show a loss
  // of range.
  r.seed = 0xfedcba9876543210ULL;
  r.difficulty = 2;
  r.slot = 3;
  r.slot_data = {{"game", {{"wave_index", 4}}}};
  r.continued = true;
  r.settings = {{"general", {{"particle_effect", false}}}};
  r.screen = engine::PORTRAIT_SCREEN;
  r.input_source = 0;
  r.controller_device = 1;
  r.has_touchscreen = true;
  InputEvent key = InputEvent::key(32, true, true, 44);
  key.modifiers = 3;
  // These coordinates are exact binary fractions. The emulated flag is set by hand because the
  // factory call does not take it.
  InputEvent emulated = InputEvent::mouse_motion({1.5f, -2.25f}, {0.125f, 3.0f});
  emulated.emulated = true;
  r.frames = {
      {1.0 / 60.0, {key, InputEvent::text_input("ñ"), InputEvent::mouse_button(3, true, {10.5f, 20.0f})}},
      {1.0 / 60.0, {}},
      {0.031, {emulated, InputEvent::mouse_wheel({0.0f, -1.0f}, {4.0f, 5.0f})}},
      {0.1, {InputEvent::joypad_button(1, 9, false), InputEvent::joypad_motion(1, 4, -0.75f)}},
      {0.0, {InputEvent::joypad_connection({2, "Pad", "030000005e040000", true}, true)}},
      {0.02,
       {InputEvent::screen_touch(1, true, {0.5f, 0.25f}), InputEvent::screen_drag(1, {7.0f, 8.0f}, {1, 2})}},
      {0.02, {InputEvent::window_focus(false), InputEvent::screen_resize({270.0f, 480.0f})}},
  };
  // Each pair starts with a frame index. There are seven frames, so 6 is the last one allowed; the
  // middle pair carries the largest 64-bit value.
  r.checkpoints = {{0, 11}, {3, 0xffffffffffffffffULL}, {6, 7}};
  return r;
}

// Compares fields one by one, so a failure names the one that was lost. A new field of InputEvent
// has to be added here, or its loss goes unnoticed.
void expect_same_events(const InputEvent& a, const InputEvent& b) {
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.pressed, b.pressed);
  EXPECT_EQ(a.echo, b.echo);
  EXPECT_EQ(a.keycode, b.keycode);
  EXPECT_EQ(a.scancode, b.scancode);
  EXPECT_EQ(a.modifiers, b.modifiers);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.button_index, b.button_index);
  EXPECT_EQ(a.emulated, b.emulated);
  EXPECT_EQ(a.device, b.device);
  EXPECT_EQ(a.axis, b.axis);
  EXPECT_EQ(a.axis_value, b.axis_value);
  EXPECT_EQ(a.joypad, b.joypad);
  EXPECT_EQ(a.connected, b.connected);
  EXPECT_EQ(a.index, b.index);
  EXPECT_EQ(a.position, b.position);
  EXPECT_EQ(a.relative, b.relative);
  EXPECT_EQ(a.wheel, b.wheel);
  EXPECT_EQ(a.size, b.size);
}

TEST(ReplayFile, EveryPartComesBackAsItWasWritten) {
  engine::test::TempDir dir;
  const Replay written = sample();
  // Nothing creates the "sub" folder beforehand, so save() has to do it.
  ASSERT_TRUE(written.save(dir.path() / "sub" / "run.wbreplay"));
  Replay read;
  std::string error;
  ASSERT_TRUE(Replay::load(dir.path() / "sub" / "run.wbreplay", read, error)) << error;
  EXPECT_EQ(read.game_version, written.game_version);
  EXPECT_EQ(read.seed, written.seed);
  EXPECT_EQ(read.difficulty, written.difficulty);
  EXPECT_EQ(read.slot, written.slot);
  EXPECT_EQ(read.slot_data, written.slot_data);
  EXPECT_EQ(read.continued, written.continued);
  EXPECT_EQ(read.settings, written.settings);
  EXPECT_EQ(read.screen, written.screen);
  EXPECT_EQ(read.input_source, written.input_source);
  EXPECT_EQ(read.controller_device, written.controller_device);
  EXPECT_EQ(read.has_touchscreen, written.has_touchscreen);
  EXPECT_EQ(read.checkpoints, written.checkpoints);
  ASSERT_EQ(read.frames.size(), written.frames.size());
  for (size_t f = 0; f < read.frames.size(); ++f) {
    // Lengths come back to the bit: the run depends on them.
    EXPECT_EQ(read.frames[f].delta, written.frames[f].delta);
    // Stops on a different count, as the loop below indexes both lists with the same position.
    ASSERT_EQ(read.frames[f].events.size(), written.frames[f].events.size());
    for (size_t e = 0; e < read.frames[f].events.size(); ++e)
      expect_same_events(read.frames[f].events[e], written.frames[f].events[e]);
  }
}

TEST(ReplayFile, AQuietFrameTakesOneByte) {
  Replay r = sample();
  const size_t before = r.encode().size();
  // The added frames have no events and repeat the length of the frame before, which is what lets
  // each fit in one byte. The count goes from 7 to 1007 and so needs a second byte.
  r.frames.insert(r.frames.end(), 1000, ReplayFrame{r.frames.back().delta, {}});
  EXPECT_EQ(r.encode().size(), before + 1000 + 1);  // the frame count grows by a byte
}

TEST(ReplayFile, DamagedFilesAreRefusedWithTheReason) {
  const std::string good = sample().encode();
  std::string flipped = good;
  // Changes a single bit in the middle and keeps the size, so only the checksum can tell.
  flipped[good.size() / 2] ^= 0x10;
  // From here on the wrong value is set before encoding, so the checksum fits and the range checks
  // have to find it.
  Replay bad_header = sample();
  bad_header.difficulty = 7;
  Replay bad_screen = sample();
  bad_screen.screen = {0, 480};
  Replay bad_resize = sample();
  // The last event of the last sample frame is the screen_resize; moving it in sample() would
  // spoil another event instead.
  bad_resize.frames.back().events.back().size = {480.0f, -1.0f};
  Replay fractional_resize = sample();
  fractional_resize.frames.back().events.back().size = {480.5f, 270.0f};
  Replay bad_check = sample();
  // Points to frame 99 of a replay with seven frames.
  bad_check.checkpoints.push_back({99, 1});
  Replay bad_length = sample();
  bad_length.frames[2].delta = -0.5;
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "it is not a replay"},
      {"another file", "PNG\r\n\x1a\n and more bytes", "it is not a replay"},
      {"cut short", good.substr(0, good.size() - 9), "its checksum does not match"},
      {"a byte changed", flipped, "its checksum does not match"},
      {"a difficulty out of range", bad_header.encode(), "its header holds a value out of range"},
      {"a screen without width", bad_screen.encode(), "its header holds a value out of range"},
      {"a screen turned to a negative height", bad_resize.encode(), "its frames are damaged"},
      {"a screen turned to half a pixel", fractional_resize.encode(), "its frames are damaged"},
      {"a check after the last frame", bad_check.encode(), "its checks of the run's state are damaged"},
      {"a frame running backwards", bad_length.encode(), "its frames are damaged"},
  };
  engine::test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = dir.path() / "damaged.wbreplay";
    ASSERT_TRUE(engine::write_file_atomic(path, c.bytes));
    Replay out;
    std::string error;
    EXPECT_FALSE(Replay::load(path, out, error));
    // Finding the text at position 0 means the message starts with it; whatever follows the reason
    // is left open.
    EXPECT_EQ(error.rfind("Damaged replay: " + path.string() + " (" + c.reason, 0), 0u) << error;
  }
  Replay out;
  std::string error;
  // A file that cannot be opened gets a message of its own, so it is not mistaken for a damaged
  // one.
  EXPECT_FALSE(Replay::load(dir.path() / "missing.wbreplay", out, error));
  EXPECT_EQ(error, "Cannot read replay: " + (dir.path() / "missing.wbreplay").string());
}

}  // namespace
}  // namespace game::test
