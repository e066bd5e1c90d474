#pragma once
// The cipher of config.data and info.data: AES-192 in CFB mode with full
// 16-byte feedback, a fixed IV and no header, so output length = input length.
#include <optional>
#include <string>

namespace constants {

struct CipherResult {
  std::string bytes;
  std::optional<std::string> error;  // set only when the cipher cannot be set up
};

// The installation's 24-byte key: the 16-byte head joined with the 8-byte tail.
std::string CipherKey();
std::string CipherIV();

CipherResult Encrypt(const std::string& plain);
CipherResult Decrypt(const std::string& enciphered);
// Encrypt into a buffer the caller keeps, so large stores reuse its storage.
// Returns the error text when the cipher cannot be set up.
std::optional<std::string> EncryptInto(const std::string& plain, std::string& out);

// The same with an explicit key and IV (for tools and tests).
CipherResult EncryptWith(const std::string& plain, const std::string& key, const std::string& iv);
CipherResult DecryptWith(const std::string& enciphered, const std::string& key, const std::string& iv);

}  // namespace constants
