/*
 * Encrypts text under a pass phrase, writes it, and checks that reading gives it back or, after
 * any of the changes tried here, gives nullopt. The data is 4 magic bytes, a version byte, 16
 * bytes of salt, 24 of nonce, then the ciphertext and a 16-byte tag. The last key and its salt are
 * kept between calls, so the order of calls decides which salt a write uses. Files are replaced
 * through a temporary file and a rename.
 */
#include "engine/io/encrypted_file.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/atomic_file_testing.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

constexpr std::string_view kPass = "wavebound pass phrase";
const std::string kPlain = "{\"gold\": 120, \"unlocked\": [\"fireball\", \"frost\"]}";

TEST(EncryptedFile, RoundTrip) {
  test::TempDir dir;
  ASSERT_TRUE(write_encrypted(dir / "persistent.data", kPlain, kPass));
  EXPECT_EQ(read_encrypted(dir / "persistent.data", kPass), kPlain);
  std::string raw = *read_file(dir / "persistent.data");
  // The ciphertext is as long as the plain text, without padding: 45 header bytes, 48 of text and
  // 16 of tag make 109.
  EXPECT_EQ(raw.size(), kEncryptedHeaderSize + kPlain.size() + kEncryptedTagSize);
  EXPECT_EQ(raw.find("fireball"), std::string::npos);
  EXPECT_EQ(raw.substr(0, 5), std::string("EENC\x01"));
}

TEST(EncryptedFile, EmptyAndBinaryPlaintext) {
  test::TempDir dir;
  ASSERT_TRUE(write_encrypted(dir / "e", "", kPass));
  EXPECT_EQ(read_encrypted(dir / "e", kPass), "");
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end.
  std::string binary("\0\x01\xff\n", 4);
  ASSERT_TRUE(write_encrypted(dir / "b", binary, kPass));
  EXPECT_EQ(read_encrypted(dir / "b", kPass), binary);
}

TEST(EncryptedFile, EachWriteDiffers) {
  auto a = encrypt_bytes(kPlain, kPass);
  auto b = encrypt_bytes(kPlain, kPass);
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);  // fresh nonce
  EXPECT_EQ(decrypt_bytes(*a, kPass), kPlain);
  EXPECT_EQ(decrypt_bytes(*b, kPass), kPlain);
}

// The salt follows the four magic bytes and the version byte, so it takes up bytes 5 to 20.
std::string salt_of(const std::string& data) {
  return data.substr(5, 16);
}

// The key is kept for the last salt, so a pass phrase used in between, or a file of
// another salt, must still get a key of its own.
TEST(EncryptedFile, KeysAreReusedOnlyForTheirPassPhraseAndSalt) {
  // The order of these four calls is the test. The second finds the key of the first and shares
  // its salt; the third replaces that key; the fourth finds the wrong pass phrase kept and has to
  // start with a new salt.
  auto first = encrypt_bytes(kPlain, kPass);
  auto again = encrypt_bytes(kPlain, kPass);
  auto other = encrypt_bytes(kPlain, "other pass");
  auto after_other = encrypt_bytes(kPlain, kPass);
  ASSERT_TRUE(first && again && other && after_other);
  EXPECT_EQ(salt_of(*first), salt_of(*again));
  EXPECT_NE(salt_of(*first), salt_of(*other));
  EXPECT_NE(salt_of(*first), salt_of(*after_other));
  EXPECT_EQ(decrypt_bytes(*other, kPass), std::nullopt);
  EXPECT_EQ(decrypt_bytes(*other, "other pass"), kPlain);
  EXPECT_EQ(decrypt_bytes(*after_other, kPass), kPlain);
  // Reading a file makes its salt the one the next write uses.
  EXPECT_EQ(decrypt_bytes(*first, kPass), kPlain);
  // Before this, the kept salt was that of a later write. Decrypting the first text brought its
  // salt back, and the new write takes it over.
  EXPECT_EQ(salt_of(*encrypt_bytes(kPlain, kPass)), salt_of(*first));
}

TEST(EncryptedFile, WrongPassPhrase) {
  test::TempDir dir;
  ASSERT_TRUE(write_encrypted(dir / "f", kPlain, kPass));
  ErrorCapture errors;
  EXPECT_EQ(read_encrypted(dir / "f", "wrong"), std::nullopt);
  EXPECT_EQ(read_encrypted(dir / "f", ""), std::nullopt);
  EXPECT_TRUE(errors.contains("Cannot open encrypted file: "));
}

TEST(EncryptedFile, MissingFileIsNotAnError) {
  test::TempDir dir;
  ErrorCapture errors;
  EXPECT_EQ(read_encrypted(dir / "none", kPass), std::nullopt);
  // A missing file and a failed decryption both give nullopt, so the log is the way to tell a
  // first start from a damaged file.
  EXPECT_TRUE(errors.errors().empty());
}

TEST(EncryptedFile, OtherFormats) {
  test::TempDir dir;
  ErrorCapture errors;
  ASSERT_TRUE(write_text(dir / "plain.json", kPlain));
  EXPECT_EQ(read_encrypted(dir / "plain.json", kPass), std::nullopt);
  // Right magic, other version.
  std::string data = *encrypt_bytes(kPlain, kPass);
  // Byte 4 is the version, right after the magic. The rest of the data is intact, so it would
  // otherwise decrypt.
  data[4] = 2;
  EXPECT_EQ(decrypt_bytes(data, kPass), std::nullopt);
  // A header and nothing after it.
  EXPECT_EQ(decrypt_bytes(data.substr(0, kEncryptedHeaderSize), kPass), std::nullopt);
}

class EncryptedFlippedByte : public ::testing::TestWithParam<int> {};

// Offsets count from the start when >= 0, from the end when < 0.
TEST_P(EncryptedFlippedByte, IsRejected) {
  test::TempDir dir;
  ASSERT_TRUE(write_encrypted(dir / "f", kPlain, kPass));
  std::string data = *read_file(dir / "f");
  // In the 109-byte file, -1 is byte 108, the end of the tag, -16 is byte 93, its start, and -17
  // is byte 92, the last of the ciphertext.
  int offset = GetParam() >= 0 ? GetParam() : int(data.size()) + GetParam();
  ASSERT_LT(size_t(offset), data.size());
  // Flipping one bit makes sure that the byte changes, whatever random value it had; writing a
  // fixed value could by chance leave it the same.
  data[size_t(offset)] = char(data[size_t(offset)] ^ 0x01);
  ASSERT_TRUE(write_file_atomic(dir / "f", data));
  ErrorCapture errors;
  EXPECT_EQ(read_encrypted(dir / "f", kPass), std::nullopt);
  EXPECT_TRUE(errors.contains("Cannot open encrypted file: "));
}

INSTANTIATE_TEST_SUITE_P(Offsets, EncryptedFlippedByte,
                         ::testing::Values(0, 3,     // magic
                                           4,        // version
                                           5, 20,    // salt
                                           21, 44,   // nonce
                                           45, 60,   // ciphertext
                                           -17,      // last ciphertext byte
                                           -16, -1)  // tag
);

class EncryptedTruncated : public ::testing::TestWithParam<int> {};

// Lengths >= 0 keep that many bytes; < 0 drop that many from the end.
TEST_P(EncryptedTruncated, IsRejected) {
  test::TempDir dir;
  ASSERT_TRUE(write_encrypted(dir / "f", kPlain, kPass));
  std::string data = *read_file(dir / "f");
  // With 109 bytes, -16 keeps 93 and so drops the whole tag, while -1 leaves a tag one byte short.
  size_t keep = GetParam() >= 0 ? size_t(GetParam()) : data.size() - size_t(-GetParam());
  ASSERT_LT(keep, data.size());
  ASSERT_TRUE(write_file_atomic(dir / "f", data.substr(0, keep)));
  ErrorCapture errors;
  EXPECT_EQ(read_encrypted(dir / "f", kPass), std::nullopt);
  EXPECT_TRUE(errors.contains("Cannot open encrypted file: "));
}

// The lengths lie around the borders of the layout: 4 and 5 around the version byte, 44 and 45
// around the end of the header, and 60, which leaves too few bytes after the header for a tag.
INSTANTIATE_TEST_SUITE_P(Lengths, EncryptedTruncated, ::testing::Values(0, 1, 4, 5, 44, 45, 60, -16, -1));

TEST(EncryptedFile, CrashBetweenTemporaryWriteAndRename) {
  test::TempDir dir;
  ASSERT_TRUE(write_encrypted(dir / "persistent.data", "old save", kPass));
  {
    // The fault lasts until the end of this block, so the write after it goes through again. The
    // stop comes before the rename, when the old file is still in place under its name.
    testing::ScopedAtomicWriteFault fault(testing::AtomicWriteFault::kStopBeforeRename);
    ErrorCapture errors;
    EXPECT_FALSE(write_encrypted(dir / "persistent.data", "new save", kPass));
  }
  EXPECT_EQ(read_encrypted(dir / "persistent.data", kPass), "old save");
  ASSERT_TRUE(write_encrypted(dir / "persistent.data", "new save", kPass));
  EXPECT_EQ(read_encrypted(dir / "persistent.data", kPass), "new save");
}

}  // namespace
}  // namespace engine
