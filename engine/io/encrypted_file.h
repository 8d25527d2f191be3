#pragma once
// Files encrypted and authenticated with a pass phrase (libsodium).
//
// Format, version 1 (all of it is authenticated; the first 45 bytes are the header):
//   magic "EENC" (4 bytes) | format version (1 byte, = 1) |
//   salt (16 bytes) | nonce (24 bytes) | ciphertext | Poly1305 tag (16 bytes)
// The key is Argon2id(pass phrase, salt) with the limits fixed by the version
// (OPSLIMIT_INTERACTIVE, 16 MiB: about 20 ms on a desktop core); the cipher is
// XChaCha20-Poly1305 (IETF) with the header as additional data. Each write draws a
// fresh nonce; the salt is drawn once per pass phrase and process, or taken from the
// last file read with that pass phrase, so that the key is derived once and not per save.
//
// Reading never returns garbage: a wrong pass phrase, any changed byte, a truncated,
// empty or missing file, or a file of another format all give nullopt.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Encrypts `plaintext` and writes it with write_file_atomic(). False (logged) on failure.
bool write_encrypted(const std::filesystem::path& path, std::string_view plaintext, std::string_view pass);

// The plaintext, or nullopt when the file cannot be opened (see above). A file that is
// there but fails the checks is logged ("Cannot open encrypted file: " + path); a
// missing file is not.
std::optional<std::string> read_encrypted(const std::filesystem::path& path, std::string_view pass);

// Derives the key that writes under `pass` now, unless it is at hand already, so that
// the first write does not wait for it. False when it cannot be derived.
bool prepare_encryption_key(std::string_view pass);

// The same on bytes in memory.
std::optional<std::string> encrypt_bytes(std::string_view plaintext, std::string_view pass);
std::optional<std::string> decrypt_bytes(std::string_view data, std::string_view pass);

// Size of the header and of the tag, for tests and tools.
inline constexpr size_t kEncryptedHeaderSize = 4 + 1 + 16 + 24;
inline constexpr size_t kEncryptedTagSize = 16;

}  // namespace engine
