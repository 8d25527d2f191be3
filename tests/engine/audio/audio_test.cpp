/*
 * Tests the mixer, the player node and sound decoding without audio hardware. Sample checks call
 * the mixer directly, while timing checks advance a scene tree and the server in fixed frames, so
 * the results do not depend on real time. The sounds are constant levels or ramps made in memory,
 * or small files written to a temporary folder, which lets expected peaks and end times be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A PCM WAV file: 8-bit (unsigned) or 16-bit samples, interleaved when stereo.
void write_wav(const std::string& path, int bits, int channels, int rate, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  // Both helpers write the host's byte order, so they rely on a little-endian machine: WAV stores
  // its integers low byte first.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = uint32_t(samples.size() * size_t(bits / 8));
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(uint16_t(channels));
  u32(uint32_t(rate));
  // Bytes per second, then bytes per frame below: 16-bit stereo at 44100 Hz gives 176400 and 4.
  u32(uint32_t(rate * channels * bits / 8));
  u16(uint16_t(channels * bits / 8));
  u16(uint16_t(bits));
  out.write("data", 4);
  u32(bytes);
  for (float s : samples) {
    if (bits == 8) {
      // Unsigned 8-bit audio has its silence at 128, so a level of 0.5 becomes 191.5, rounded to
      // 192.
      out.put(char(uint8_t(std::lround(128.0f + s * 127.0f))));
    } else {
      u16(uint16_t(int16_t(std::lround(s * 32767.0f))));
    }
  }
}

// `seconds` of a constant level, stereo at the mixer's rate.
std::shared_ptr<const AudioStream> constant(double seconds, float level = 1.0f) {
  // The cast to whole frames comes before the channel count, so the buffer cannot end halfway
  // through a frame.
  return std::make_shared<const AudioStream>(
      std::vector<float>(size_t(seconds * MIX_RATE) * MIX_CHANNELS, level));
}

// Mixing moves the voices forward, so a second call measures the following stretch of sound, not
// the same one again.
float peak_of_next(AudioServer& server, size_t frames) {
  std::vector<float> out(frames * MIX_CHANNELS);
  server.mix(out.data(), frames);
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(AudioServer, BusVolumesAndMutesMultiplyUpToMaster) {
  struct Case {
    const char* name;
    const char* voice_bus;
    float sfx_db;
    bool sfx_mute;
    float master_db;
    bool master_mute;
    float peak;
  };
  // A gain of d dB scales the amplitude by 10^(d/20), so -20 dB on both buses adds up to -40 dB,
  // or 0.01, and -6 dB gives 0.5012. In the last two cases SFX is muted, so a peak above zero
  // proves that the voice does not pass through it.
  for (const Case& c : {
           Case{"full", "SFX", 0, false, 0, false, 1.0f},
           Case{"SFX at -40 dB", "SFX", -40, false, 0, false, 0.01f},
           Case{"SFX muted", "SFX", 0, true, 0, false, 0.0f},
           Case{"Master over SFX", "SFX", -20, false, -20, false, 0.01f},
           Case{"Master muted", "SFX", 0, false, 0, true, 0.0f},
           Case{"SFX settings leave Music alone", "Music", -40, true, -6, false, 0.5012f},
           Case{"an unknown bus plays on Master", "Voices", -40, true, -40, false, 0.01f},
       }) {
    SCOPED_TRACE(c.name);
    AudioServer server;
    const int sfx = server.get_bus_index("SFX"), master = server.get_bus_index("Master");
    server.set_bus_volume_db(sfx, c.sfx_db);
    server.set_bus_mute(sfx, c.sfx_mute);
    server.set_bus_volume_db(master, c.master_db);
    server.set_bus_mute(master, c.master_mute);
    EXPECT_EQ(server.is_bus_mute(sfx), c.sfx_mute);
    server.play(constant(0.1), VoiceParams{.bus = c.voice_bus});
    EXPECT_NEAR(peak_of_next(server, 256), c.peak, 1e-4f);
  }
  AudioServer server;
  EXPECT_EQ(server.get_bus_index("Music"), 1);
  // Bus names are case-sensitive, and an unknown name gives -1.
  EXPECT_EQ(server.get_bus_index("music"), -1);
  server.set_bus_mute(7, true);  // ignored
  EXPECT_FALSE(server.is_bus_mute(7));
}

TEST(AudioServer, PitchResamplesByLinearInterpolation) {
  // A ramp 0, 1, 2, ... (scaled down) read at half speed gives 0, 0.5, 1, 1.5, ...
  std::vector<float> ramp;
  // The right channel is the negated left, so swapped or blended channels would fail the
  // comparison.
  for (int i = 0; i < 64; ++i) ramp.insert(ramp.end(), {i / 64.0f, -i / 64.0f});
  AudioServer server;
  server.play(std::make_shared<const AudioStream>(ramp), VoiceParams{.pitch_scale = 0.5f});
  // At half speed, 20 output frames read the ramp only up to frame 9.5, well short of its end at
  // 64; output frame 3, for instance, expects 1.5 / 64.
  std::vector<float> out(20 * MIX_CHANNELS);
  server.mix(out.data(), 20);
  for (int i = 0; i < 20; ++i) {
    EXPECT_FLOAT_EQ(out[size_t(i) * 2], i * 0.5f / 64.0f);
    EXPECT_FLOAT_EQ(out[size_t(i) * 2 + 1], -i * 0.5f / 64.0f);
  }
}

// Plays a 0.5 s sound from a node and runs frames without a device until it ends.
struct PlayerRun {
  SceneTree tree;
  AudioServer server;
  // Owned by the tree; a test that frees the node must not use this pointer afterwards.
  AudioPlayer* player;
  double finished_at = -1.0;
  int finished_count = 0;

  explicit PlayerRun(float pitch, bool loop = false) {
    auto p = std::make_unique<AudioPlayer>("sound");
    p->set_stream(constant(0.5));
    p->set_pitch_scale(pitch);
    p->set_loop(loop);
    p->set_bus("SFX");
    p->autoplay = true;
    // The handler captures this, so a PlayerRun must stay where it was built. It is connected,
    // like the other settings, before the node enters the tree, because autoplay starts the sound
    // on entry.
    p->finished.connect([this] {
      finished_at = server.get_mix_time();
      ++finished_count;
      EXPECT_FALSE(player->is_playing());
    });
    player = tree.get_root()->add_child(std::move(p));
  }
  void run(double seconds, const std::function<void(double)>& each_frame = {}) {
    // The small slack absorbs rounding in the summed frame times, which could otherwise add a
    // frame: 0.5 s is meant to be exactly 30 steps.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      tree.step(kFrame);
      server.update(kFrame);
      if (each_frame) each_frame(server.get_mix_time());
    }
  }
};

TEST(AudioPlayer, FinishesAtTheMixerTimeItsPitchGives) {
  struct Case {
    float pitch;
    bool loop;
    double ends_at;  // -1: never
  };
  for (const Case& c : {Case{1.0f, false, 0.5}, Case{0.7f, false, 0.5 / 0.7}, Case{2.0f, false, 0.25},
                        Case{1.0f, true, -1.0}}) {
    SCOPED_TRACE(std::to_string(c.pitch) + (c.loop ? " looping" : ""));
    PlayerRun run(c.pitch, c.loop);
    ASSERT_TRUE(run.player->is_playing());
    // Long enough for the slowest case, which ends at 0.5 / 0.7 = 0.714 s, and for the looping
    // sound to go round three times.
    run.run(1.5);
    if (c.ends_at < 0) {
      EXPECT_EQ(run.finished_count, 0);
      EXPECT_TRUE(run.player->is_playing());
      continue;
    }
    EXPECT_EQ(run.finished_count, 1);
    // In the frame whose mixing passes the end: not before, at most one frame after.
    EXPECT_GE(run.finished_at, c.ends_at - 1e-9);
    EXPECT_LT(run.finished_at, c.ends_at + kFrame);
    EXPECT_FALSE(run.player->is_playing());
  }
}

TEST(AudioPlayer, RestartStopPauseAndLeavingTheTree) {
  {
    SCOPED_TRACE("a restart moves the end and gives one finished");
    PlayerRun run(1.0f);
    run.run(0.3);
    // Restarting at 0.3 s moves the end to 0.3 + 0.5 = 0.8 s; a call that was ignored would leave
    // it at 0.5 s.
    run.player->play();
    run.run(1.0);
    EXPECT_EQ(run.finished_count, 1);
    EXPECT_NEAR(run.finished_at, 0.8, kFrame);
  }
  {
    SCOPED_TRACE("stop gives no finished");
    PlayerRun run(1.0f);
    run.run(0.2);
    run.player->stop();
    run.run(1.0);
    EXPECT_EQ(run.finished_count, 0);
    // No voice is left in the mixer, which shows that stopping removes it instead of just
    // silencing it.
    EXPECT_EQ(run.server.get_voice_count(), 0u);
  }
  {
    SCOPED_TRACE("a paused tree holds a pausable player, not an always one");
    PlayerRun run(1.0f);
    run.run(0.2);
    run.tree.set_paused(true);
    run.run(1.0);
    EXPECT_EQ(run.finished_count, 0);
    // The mixer has run for another second, yet the position has not moved from where the pause
    // caught it.
    EXPECT_NEAR(run.player->get_playback_position(), 0.2, 1e-6);
    // The tree is still paused, so only the new mode can let the sound go on; its remaining 0.3 s
    // fit into the 0.5 s run below.
    run.player->set_process_mode(ProcessMode::ALWAYS);
    run.run(0.5);
    EXPECT_EQ(run.finished_count, 1);
  }
  {
    SCOPED_TRACE("freed while playing: the voice goes too");
    PlayerRun run(1.0f);
    run.run(0.1);
    run.player->queue_free();
    run.run(1.0);
    EXPECT_EQ(run.finished_count, 0);
    EXPECT_EQ(run.server.get_voice_count(), 0u);
  }
}

TEST(AudioPlayer, FinishedHandlersMayFreeAndReplay) {
  // As a sound effect does: free itself when done, while another replays.
  PlayerRun run(1.0f);
  auto* again = run.tree.get_root()->add_child(std::make_unique<AudioPlayer>("again"));
  again->set_stream(constant(0.1));
  int replays = 0;
  again->finished.connect([&] {
    // Counts endings, not extra plays: the first play and two replays give 3. Calling play inside
    // the handler works only if the ended voice does not stop the new one.
    if (++replays < 3) again->play();
  });
  again->play();
  // Runs beside the handler connected in PlayerRun, which still reads the player; queue_free puts
  // off the deletion, so the node outlives the signal.
  run.player->finished.connect([&] { run.player->queue_free(); });
  run.run(1.0);
  EXPECT_EQ(replays, 3);
  EXPECT_EQ(run.tree.get_root()->find_child("sound"), nullptr);
}

TEST(AudioStream, DecodesWavLayoutsToTheMixFormat) {
  struct Case {
    int bits, channels, rate;
  };
  test::TempDir dir;
  for (const Case& c : {Case{16, 1, 48000}, Case{16, 2, 44100}, Case{8, 1, 22050}, Case{16, 2, 11025}}) {
    SCOPED_TRACE(std::to_string(c.bits) + " bits, " + std::to_string(c.channels) + " channels, " +
                 std::to_string(c.rate) + " Hz");
    // 0.25 s; the left (or only) channel at 0.5, the right at -0.25.
    std::vector<float> samples;
    // The division drops a fraction at some rates: 11025 / 4 gives 2756 frames, or 0.24998 s,
    // which the length tolerance below allows for.
    for (int i = 0; i < c.rate / 4; ++i) {
      samples.push_back(0.5f);
      if (c.channels == 2) samples.push_back(-0.25f);
    }
    const std::string path = (dir / "sound.wav").string();
    write_wav(path, c.bits, c.channels, c.rate, samples);
    ErrorCapture errors;
    auto stream = AudioStream::load(path);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(errors.errors().empty());
    EXPECT_NEAR(stream->get_length(), 0.25, 0.002);
    // Halving the frame count before multiplying by the channels lands on a left sample. The
    // middle is used to keep clear of resampling effects at the ends.
    const float* mid = stream->frames() + stream->frame_count() / 2 * MIX_CHANNELS;
    EXPECT_NEAR(mid[0], 0.5f, 0.01f);
    // A mono file must be copied to both sides, so its right channel is expected to carry the left
    // level.
    EXPECT_NEAR(mid[1], c.channels == 2 ? -0.25f : 0.5f, 0.01f);
  }
}

TEST(AudioStream, BadFilesAreLoggedOnceAndStaySilent) {
  test::TempDir dir;
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };
  std::string truncated_wav;
  {
    const std::string good = (dir / "good.wav").string();
    write_wav(good, 16, 1, 48000, std::vector<float>(480, 0.5f));
    std::ifstream in(good, std::ios::binary);
    truncated_wav.assign(std::istreambuf_iterator<char>(in), {});
    // Thirty bytes end inside the format fields, before the data chunk begins.
    truncated_wav.resize(30);
  }
  const std::vector<std::string> paths = {
      (dir / "missing.wav").string(),
      write("garbage.wav", "RIFF\x10\0\0\0WAVEjunkjunkjunk"),
      write("truncated.wav", truncated_wav),
      write("text.wav", "not a sound at all"),
      write("broken.ogg", std::string("OggS") + std::string(200, '\x07')),
      write("empty.wav", ""),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    SceneTree tree;
    AudioServer server;
    ErrorCapture errors;
    log_set_quiet(true);
    EXPECT_EQ(server.load_stream(path), nullptr);
    // The second request must fail without another log entry, so the server has to remember failed
    // paths as well as loaded ones.
    EXPECT_EQ(server.load_stream(path), nullptr);
    log_set_quiet(false);
    EXPECT_EQ(errors.errors(), std::vector<std::string>{"Cannot load sound: " + path});

    auto* player = tree.get_root()->add_child(std::make_unique<AudioPlayer>());
    // The stream is null here, and playing must then be harmless: no voice starts and the mix
    // stays at zero.
    player->set_stream(server.load_stream(path));
    player->play();
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(peak_of_next(server, 512), 0.0f);
  }
}

TEST(AudioServer, StreamsAreDecodedOnceByPath) {
  test::TempDir dir;
  const std::string path = (dir / "coin.wav").string();
  write_wav(path, 16, 1, 48000, std::vector<float>(4800, 0.25f));
  AudioServer server;
  auto first = server.load_stream(path);
  ASSERT_NE(first, nullptr);
  // With the file gone, the second load can succeed only from the server's own copy, and it must
  // return the very same stream.
  std::filesystem::remove(path);
  EXPECT_EQ(server.load_stream(path), first);
}

TEST(AudioServer, WithoutADeviceTheFrameClockDrivesTheMixer) {
  // Set before the device is opened, so that SDL selects its dummy driver, which the server is
  // expected to report as no device.
  test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  AudioServer server;
  EXPECT_FALSE(server.open_device());
  EXPECT_FALSE(server.has_device());
  for (int i = 0; i < 90; ++i) server.update(kFrame);
  // Ninety frames of 1/60 s make 1.5 s. The tolerance is a single mixer frame, so fractions lost
  // at each update would add up and fail.
  EXPECT_NEAR(server.get_mix_time(), 1.5, 1.0 / MIX_RATE);
}

}  // namespace
}  // namespace engine
