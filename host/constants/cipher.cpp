/*
 * Enciphers and deciphers bytes with AES-192 in CFB mode through OpenSSL's EVP interface. Every
 * public call ends in RunInto, which checks the key and IV sizes, sets up a fresh context and runs
 * one update with no final step. Run wraps that into a CipherResult holding either bytes or an
 * error, while EncryptInto writes into the caller's buffer. Encrypt, Decrypt and EncryptInto use
 * the installation key and IV from the settings.
 */
#include "cipher.h"

#include "orvane_settings.h"

#include <openssl/evp.h>

#include <memory>

namespace constants {
namespace {

// Enciphers or deciphers in into out (resized to in's length, its storage reused).
std::optional<std::string> RunInto(const std::string& in, std::string& out, const std::string& key,
                                   const std::string& iv, bool encrypt) {
  // Checked first, because EVP_CipherInit_ex reads exactly 24 key bytes and 16 IV bytes from these
  // pointers.
  if (key.size() != 24 || iv.size() != 16) return "cipher: key must be 24 bytes and IV 16 bytes";
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return "cipher: cannot allocate context";
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_192_cfb128(), nullptr, k, v, encrypt ? 1 : 0) != 1)
    return "cipher: cannot set up AES-192-CFB";
  // Sized before the update so OpenSSL writes straight into out's storage. A stream mode writes no
  // more bytes than it reads.
  out.resize(in.size());
  int len = 0;
  // Empty input skips the update, leaving len at 0, so out ends empty.
  if (!in.empty()) {
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                         reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
      return "cipher: update failed";
  }
  // Trims out to the count the update reports. In CFB mode that is the input length.
  out.resize(static_cast<size_t>(len));
  return std::nullopt;
}

CipherResult Run(const std::string& in, const std::string& key, const std::string& iv, bool encrypt) {
  CipherResult r;
  r.error = RunInto(in, r.bytes, key, iv, encrypt);
  // On error the caller gets no partial output, only the error text.
  if (r.error) r.bytes.clear();
  return r;
}

}  // namespace

// The head and tail joined in that order must give the 24 bytes RunInto requires.
std::string CipherKey() { return std::string(settings::cipherKeyHead) + settings::cipherKeyTail; }
std::string CipherIV() { return settings::cipherIV; }

CipherResult EncryptWith(const std::string& plain, const std::string& key, const std::string& iv) {
  return Run(plain, key, iv, true);
}
CipherResult DecryptWith(const std::string& enciphered, const std::string& key, const std::string& iv) {
  return Run(enciphered, key, iv, false);
}
CipherResult Encrypt(const std::string& plain) { return EncryptWith(plain, CipherKey(), CipherIV()); }
CipherResult Decrypt(const std::string& enciphered) { return DecryptWith(enciphered, CipherKey(), CipherIV()); }
std::optional<std::string> EncryptInto(const std::string& plain, std::string& out) {
  return RunInto(plain, out, CipherKey(), CipherIV(), true);
}

}  // namespace constants
