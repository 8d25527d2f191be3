#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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

}  // namespace
}  // namespace engine
