/*
 * Writes values with a ByteWriter, then reads its bytes back with a ByteReader in the same order,
 * and feeds the reader cut-off or overlong input. Errors show through ok(), which is asked after a
 * run of reads, not after each one.
 */
#include "engine/io/byte_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(ByteStream, ValuesComeBackAtTheirEdges) {
  ByteWriter out;
  // Each varint byte carries seven bits, so 127 to 128 is the step from one byte to two and 16383
  // to 16384 from two to three.
  const uint64_t unsigned_cases[] = {0, 127, 128, 16383, 16384, std::numeric_limits<uint64_t>::max()};
  const int64_t signed_cases[] = {
      0, -1, 1, -64, 64, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
  for (uint64_t v : unsigned_cases) out.varint(v);
  for (int64_t v : signed_cases) out.svarint(v);
  // Negative zero equals zero under ==, so the sign bit is what gets checked on the way back.
  out.f32(-0.0f);
  out.f64(1.0 / 3.0);
  out.text("naïve");
  ByteReader in(out.bytes());
  for (uint64_t v : unsigned_cases) EXPECT_EQ(in.varint(), v);
  for (int64_t v : signed_cases) EXPECT_EQ(in.svarint(), v);
  EXPECT_TRUE(std::signbit(in.f32()));
  EXPECT_EQ(in.f64(), 1.0 / 3.0);
  EXPECT_EQ(in.text(), "naïve");
  EXPECT_TRUE(in.ok());
  EXPECT_TRUE(in.at_end());
}

TEST(ByteStream, AReaderNeverReadsPastItsEnd) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a varint without its last byte", "\x80\x80"},
      {"a varint longer than 64 bits", std::string(11, '\xff') + '\x01'},
      {"a text longer than what follows",
       "\x05"
       "abc"},
      {"a double cut short", "\x01\x02\x03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ByteReader in(c.bytes);
    in.varint();
    in.text();
    in.f64();
    EXPECT_FALSE(in.ok());
    // Once failed, every read gives nothing.
    EXPECT_EQ(in.u8(), 0);
  }
}

}  // namespace
}  // namespace engine
