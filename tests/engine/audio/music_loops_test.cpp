#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The music loops as the game plays them: decoded whole, their length exact (a loop
// a few samples off stumbles at every repeat), audible, unclipped and without a step
// at the seam larger than the music's own.
TEST(MusicLoops, DecodeToWholeAudibleSeamlessLoops) {
  struct Case {
    const char* name;
    double seconds;
  };
  for (const Case& c : {Case{"battle_theme", 51.2}, Case{"menu_theme", 32.0}}) {
    SCOPED_TRACE(c.name);
    ErrorCapture errors;
    auto stream = AudioStream::load(std::string(GAME_SOURCE_DIR) + "/assets/music/" + c.name + ".ogg");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(errors.errors().empty());
    EXPECT_NEAR(stream->get_length(), c.seconds, 1.0 / MIX_RATE);

    const float* s = stream->frames();
    const size_t count = stream->frame_count() * MIX_CHANNELS;
    double sum = 0.0;
    float peak = 0.0f, largest_step = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      sum += double(s[i]) * s[i];
      peak = std::max(peak, std::abs(s[i]));
      if (i >= MIX_CHANNELS) largest_step = std::max(largest_step, std::abs(s[i] - s[i - MIX_CHANNELS]));
    }
    const double rms = std::sqrt(sum / double(count));
    EXPECT_GT(rms, 0.03);
    EXPECT_LT(peak, 0.8f);
    for (size_t channel = 0; channel < MIX_CHANNELS; ++channel) {
      EXPECT_LT(std::abs(s[channel] - s[count - MIX_CHANNELS + channel]), largest_step / 2);
    }
  }
}

// A streamed theme sounds as the decoded one, from part-way, round the loop seam and
// after a jump back, while holding only its compressed file.
TEST(MusicLoops, AStreamedThemePlaysTheDecodedSamples) {
  const std::string path = std::string(GAME_SOURCE_DIR) + "/assets/music/menu_theme.ogg";
  auto whole = AudioStream::load(path);
  auto streamed = AudioStream::open_streamed(path);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(streamed, nullptr);
  ASSERT_TRUE(streamed->is_streamed());
  EXPECT_EQ(streamed->frame_count(), whole->frame_count());

  constexpr size_t kFrames = 9000;  // longer than a cursor's window
  // Two voices of one sound, each with its own place.
  auto play = [&](const std::shared_ptr<const AudioStream>& stream, double from) {
    AudioServer server;
    server.play(stream, {.loop = true, .from = from});
    server.play(stream, {.loop = true, .from = from + 1.0});
    std::vector<float> out(kFrames * MIX_CHANNELS);
    server.mix(out.data(), kFrames);
    return out;
  };
  for (double from : {0.0, whole->get_length() - 1.1, 12.345}) {
    SCOPED_TRACE(from);
    const std::vector<float> expected = play(whole, from), got = play(streamed, from);
    float largest = 0.0f;
    for (size_t i = 0; i < expected.size(); ++i) largest = std::max(largest, std::abs(expected[i] - got[i]));
    EXPECT_LT(largest, 1e-3f);
  }
}

}  // namespace
}  // namespace engine
