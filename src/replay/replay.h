#pragma once
// A recorded run: what it started from (the game's version, the seed, the difficulty,
// the save slot's data, the settings, the input source), every frame's length and the
// input events the frame took, and the hash of the run's state once a second of game
// time. Kept as a file of a JSON header and packed frames, closed by a checksum, so a
// damaged file is refused rather than played out of step.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/value_json.h"
#include "engine/input/input_event.h"
#include "engine/render/screen.h"

namespace game {

struct ReplayFrame {
  double delta = 0.0;
  std::vector<engine::InputEvent> events;
};

// The hash of the run's state after `frame` (counted from 0).
struct ReplayCheckpoint {
  uint64_t frame = 0;
  uint64_t hash = 0;
  bool operator==(const ReplayCheckpoint&) const = default;
};

struct Replay {
  std::string game_version;
  uint64_t seed = 0;
  int difficulty = 1;
  int slot = 0;
  // The slot's record as the run found it; null for an unused slot.
  engine::Value slot_data;
  // The run continued the slot (rather than starting it anew).
  bool continued = false;
  // section -> key -> value, as the settings held them.
  engine::Value settings;
  engine::ScreenSize screen = engine::LANDSCAPE_SCREEN;
  int input_source = 2;
  int controller_device = 0;
  bool has_touchscreen = false;
  // The run's scene was made at the end of a frame (from the menu) rather than before
  // the first one (a run started by the program): its own set-up then came before the
  // first recorded frame, and a replay enters it the same way.
  bool scene_made_at_frame_end = false;

  std::vector<ReplayFrame> frames;
  std::vector<ReplayCheckpoint> checkpoints;

  // The frames a program that starts with this replay runs to play it all: one more
  // than recorded when its scene is made at the end of the first.
  size_t frames_to_play() const { return frames.size() + (scene_made_at_frame_end ? 1 : 0); }

  std::string encode() const;
  // False, with `error` saying what is wrong, for bytes that are not a whole replay.
  static bool decode(std::string_view bytes, Replay& out, std::string& error);

  // Written atomically; false, logged, when it cannot be.
  bool save(const std::filesystem::path& path) const;
  // False, with `error` ("Damaged replay: ..."), when the file is missing or damaged.
  static bool load(const std::filesystem::path& path, Replay& out, std::string& error);
};

}  // namespace game
