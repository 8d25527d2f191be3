#pragma once
// Compact binary writing and checked reading: unsigned and signed variable-length
// integers (LEB128, signed ones zig-zagged), little-endian floats and doubles by their
// bits, and length-prefixed texts. A reader never reads past its end: a read that
// would fails, and every later read fails too, so a caller checks `ok()` once.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class ByteWriter {
 public:
  void u8(uint8_t value) { bytes_.push_back(char(value)); }
  void varint(uint64_t value);
  void svarint(int64_t value);
  void u64(uint64_t value);
  void f32(float value);
  void f64(double value);
  void text(std::string_view value);
  void raw(std::string_view value) { bytes_.append(value); }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  uint8_t u8();
  uint64_t varint();
  int64_t svarint();
  uint64_t u64();
  float f32();
  double f64();
  std::string text();
  std::string_view raw(size_t count);

  bool ok() const { return ok_; }
  bool at_end() const { return pos_ == bytes_.size(); }
  // Makes every later read fail: the caller found the bytes read so far wrong.
  void fail() { ok_ = false; }

 private:
  bool take(size_t count);

  std::string_view bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// FNV-1a over the bytes, 64 bits: a cheap check that stored bytes came back unchanged.
uint64_t fnv1a64(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325ULL);

}  // namespace engine
