#include "engine/io/encrypted_file.h"

#include <sodium.h>

#include <cstring>
#include <mutex>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"

namespace engine {
namespace {

constexpr unsigned char kMagic[4] = {'E', 'E', 'N', 'C'};
constexpr unsigned char kVersion = 1;
constexpr size_t kSaltSize = crypto_pwhash_SALTBYTES;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kSaltOffset = 5;
constexpr size_t kNonceOffset = kSaltOffset + kSaltSize;

// Version 1 key derivation limits. Changing them needs a new format version.
constexpr unsigned long long kOpsLimit = 2;     // crypto_pwhash_OPSLIMIT_INTERACTIVE
constexpr size_t kMemLimit = size_t(16) << 20;  // 16 MiB

static_assert(kSaltSize == 16 && kNonceSize == 24);
static_assert(kNonceOffset + kNonceSize == kEncryptedHeaderSize);
static_assert(crypto_aead_xchacha20poly1305_ietf_ABYTES == kEncryptedTagSize);

bool sodium_ready() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) log_error("Cannot start libsodium: sodium_init failed");
  return ready;
}

// A key that wipes itself.
struct Key {
  unsigned char bytes[kKeySize];
  ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

const unsigned char* bytes_of(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* bytes_of(std::string& s) {
  return reinterpret_cast<unsigned char*>(s.data());
}

bool derive_key(Key& key, std::string_view pass, const unsigned char* salt) {
  return crypto_pwhash(key.bytes, sizeof key.bytes, pass.data(), pass.size(), salt, kOpsLimit, kMemLimit,
                       crypto_pwhash_ALG_ARGON2ID13) == 0;
}

// The last key derived, with its pass phrase's hash and its salt. Saving again in the same
// session reuses that salt and key (each write still draws a fresh nonce), so only the
// first save of a session pays for the derivation, a dropped frame at every save otherwise.
class KeyCache {
 public:
  // The salt to write under `pass`: the cached one, or a fresh one with its key derived.
  bool key_for_writing(std::string_view pass, unsigned char* salt, Key& key) {
    std::lock_guard lock(mutex_);
    unsigned char pass_hash[kHashSize];
    hash_pass(pass, pass_hash);
    if (holds(pass_hash)) {
      std::memcpy(salt, salt_, sizeof salt_);
      std::memcpy(key.bytes, key_.bytes, sizeof key.bytes);
      return true;
    }
    randombytes_buf(salt, kSaltSize);
    if (!derive_key(key, pass, salt)) return false;
    store(pass_hash, salt, key);
    return true;
  }

  // The key of `pass` and `salt`, from the cache when it holds them.
  bool key_for_reading(std::string_view pass, const unsigned char* salt, Key& key) {
    std::lock_guard lock(mutex_);
    unsigned char pass_hash[kHashSize];
    hash_pass(pass, pass_hash);
    if (holds(pass_hash) && sodium_memcmp(salt, salt_, sizeof salt_) == 0) {
      std::memcpy(key.bytes, key_.bytes, sizeof key.bytes);
      return true;
    }
    return derive_key(key, pass, salt);
  }

  // Keeps a key that opened a file, so the next write reuses the file's salt.
  void remember(std::string_view pass, const unsigned char* salt, const Key& key) {
    std::lock_guard lock(mutex_);
    unsigned char pass_hash[kHashSize];
    hash_pass(pass, pass_hash);
    store(pass_hash, salt, key);
  }

 private:
  static constexpr size_t kHashSize = crypto_generichash_BYTES;

  static void hash_pass(std::string_view pass, unsigned char* out) {
    crypto_generichash(out, kHashSize, bytes_of(pass), pass.size(), nullptr, 0);
  }
  bool holds(const unsigned char* pass_hash) const {
    return valid_ && sodium_memcmp(pass_hash, pass_hash_, kHashSize) == 0;
  }
  void store(const unsigned char* pass_hash, const unsigned char* salt, const Key& key) {
    std::memcpy(pass_hash_, pass_hash, kHashSize);
    std::memcpy(salt_, salt, kSaltSize);
    std::memcpy(key_.bytes, key.bytes, sizeof key_.bytes);
    valid_ = true;
  }

  std::mutex mutex_;
  bool valid_ = false;
  unsigned char pass_hash_[kHashSize] = {};
  unsigned char salt_[kSaltSize] = {};
  Key key_;
};

KeyCache& key_cache() {
  static KeyCache cache;
  return cache;
}

}  // namespace

bool prepare_encryption_key(std::string_view pass) {
  if (!sodium_ready()) return false;
  unsigned char salt[kSaltSize];
  Key key;
  return key_cache().key_for_writing(pass, salt, key);
}

std::optional<std::string> encrypt_bytes(std::string_view plaintext, std::string_view pass) {
  if (!sodium_ready()) return std::nullopt;
  std::string out(kEncryptedHeaderSize + plaintext.size() + kEncryptedTagSize, '\0');
  unsigned char* header = bytes_of(out);
  std::memcpy(header, kMagic, sizeof kMagic);
  header[4] = kVersion;
  randombytes_buf(header + kNonceOffset, kNonceSize);

  Key key;
  if (!key_cache().key_for_writing(pass, header + kSaltOffset, key)) {
    log_error("Cannot encrypt: key derivation failed (out of memory)");
    return std::nullopt;
  }
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(header + kEncryptedHeaderSize, &written, bytes_of(plaintext),
                                             plaintext.size(), header, kEncryptedHeaderSize, nullptr,
                                             header + kNonceOffset, key.bytes);
  out.resize(kEncryptedHeaderSize + size_t(written));
  return out;
}

std::optional<std::string> decrypt_bytes(std::string_view data, std::string_view pass) {
  if (data.size() < kEncryptedHeaderSize + kEncryptedTagSize) return std::nullopt;
  const unsigned char* header = bytes_of(data);
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0 || header[4] != kVersion) return std::nullopt;
  if (!sodium_ready()) return std::nullopt;

  Key key;
  if (!key_cache().key_for_reading(pass, header + kSaltOffset, key)) return std::nullopt;
  const size_t cipher_size = data.size() - kEncryptedHeaderSize;
  std::string plain(cipher_size - kEncryptedTagSize, '\0');
  unsigned long long plain_size = 0;
  // The output buffer must not be null even for an empty plaintext.
  unsigned char empty = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          plain.empty() ? &empty : bytes_of(plain), &plain_size, nullptr, header + kEncryptedHeaderSize,
          cipher_size, header, kEncryptedHeaderSize, header + kNonceOffset, key.bytes) != 0) {
    return std::nullopt;
  }
  key_cache().remember(pass, header + kSaltOffset, key);
  plain.resize(size_t(plain_size));
  return plain;
}

bool write_encrypted(const std::filesystem::path& path, std::string_view plaintext, std::string_view pass) {
  std::optional<std::string> data = encrypt_bytes(plaintext, pass);
  if (!data) {
    log_error("Cannot write encrypted file: " + path.string());
    return false;
  }
  return write_file_atomic(path, *data);
}

std::optional<std::string> read_encrypted(const std::filesystem::path& path, std::string_view pass) {
  std::optional<std::string> data = read_file(path);
  if (!data) return std::nullopt;
  std::optional<std::string> plain = decrypt_bytes(*data, pass);
  if (!plain) log_error("Cannot open encrypted file: " + path.string());
  return plain;
}

}  // namespace engine
