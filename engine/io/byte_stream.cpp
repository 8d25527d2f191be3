/*
 * Packs numbers and text into bytes and reads them back in the same order, with fixed-size values
 * stored lowest byte first on any machine. Reads go through take(), whose failure is lasting:
 * after one short read the later ones give zero or empty, so a caller can read a whole record and
 * check once at the end.
 */
#include "engine/io/byte_stream.h"

#include <cstring>

namespace engine {

namespace {

// What std::bit_cast does; the web build's C++ library (emscripten 3.1.6) has none.
template <class To, class From>
To same_bits(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace

void ByteWriter::varint(uint64_t value) {
  // Seven bits per byte, lowest first, with the top bit meaning more follow: 300 becomes 0xAC
  // 0x02.
  while (value >= 0x80) {
    u8(uint8_t(value) | 0x80);
    value >>= 7;
  }
  u8(uint8_t(value));
}

void ByteWriter::svarint(int64_t value) {
  // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3.
  varint((uint64_t(value) << 1) ^ uint64_t(value >> 63));
}

void ByteWriter::f32(float value) {
  const uint32_t bits = same_bits<uint32_t>(value);
  for (int i = 0; i < 4; ++i) u8(uint8_t(bits >> (8 * i)));
}

void ByteWriter::u64(uint64_t value) {
  for (int i = 0; i < 8; ++i) u8(uint8_t(value >> (8 * i)));
}

void ByteWriter::f64(double value) {
  u64(same_bits<uint64_t>(value));
}

void ByteWriter::text(std::string_view value) {
  varint(value.size());
  raw(value);
}

bool ByteReader::take(size_t count) {
  // Subtracting from the size avoids the overflow that pos_ + count could have with a huge count;
  // pos_ never passes the end.
  if (!ok_ || bytes_.size() - pos_ < count) {
    ok_ = false;
    return false;
  }
  return true;
}

uint8_t ByteReader::u8() {
  if (!take(1)) return 0;
  return uint8_t(bytes_[pos_++]);
}

uint64_t ByteReader::varint() {
  uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const uint8_t byte = u8();
    if (!ok_) return 0;
    value |= uint64_t(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return value;
  }
  ok_ = false;  // longer than any 64-bit value
  return 0;
}

int64_t ByteReader::svarint() {
  const uint64_t zigzag = varint();
  // Undoes the folding: 3 gives 1 ^ -1, which is -2.
  return int64_t(zigzag >> 1) ^ -int64_t(zigzag & 1);
}

float ByteReader::f32() {
  if (!take(4)) return 0.0f;
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= uint32_t(uint8_t(bytes_[pos_++])) << (8 * i);
  return same_bits<float>(bits);
}

uint64_t ByteReader::u64() {
  if (!take(8)) return 0;
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= uint64_t(uint8_t(bytes_[pos_++])) << (8 * i);
  return value;
}

double ByteReader::f64() {
  return same_bits<double>(u64());
}

std::string ByteReader::text() {
  const uint64_t size = varint();
  // The stored size is checked against the bytes left before a string is allocated, so a damaged
  // size gives empty text.
  return std::string(raw(size_t(size)));
}

std::string_view ByteReader::raw(size_t count) {
  if (!take(count)) return {};
  const std::string_view out = bytes_.substr(pos_, count);
  pos_ += count;
  return out;
}

uint64_t fnv1a64(std::string_view bytes, uint64_t hash) {
  for (const char c : bytes) {
    // The cast keeps bytes from 0x80 up from being sign-extended into the high bits. Passing an
    // earlier result as hash continues it over further bytes.
    hash ^= uint8_t(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace engine
