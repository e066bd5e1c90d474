/*
 * Computes an HMAC-SHA256 over the store's bytes and writes it as lower-case hex, with a key
 * derived from the cipher key and IV. Reads and writes the code file, which is a header line
 * followed by one or two codes. CodeFileText writes the current code first, then the previous one
 * only when it differs. ParseCodeFile accepts that shape and refuses the whole file at any other
 * line.
 */
#include "store_seal.h"

#include "cipher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <sstream>

namespace host {
namespace {

constexpr const char* kHeader = "orvane-store-code-1";

// Writes each byte as two digits, high nibble first, so 0xab becomes "ab" and a 32-byte MAC
// becomes 64 characters.
std::string Hex(const unsigned char* p, unsigned n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < n; ++i) {
    out.push_back(digits[p[i] >> 4]);
    out.push_back(digits[p[i] & 15]);
  }
  return out;
}

std::string Hmac(const std::string& key, const std::string& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  // len receives the digest length, 32 for SHA-256, and only that many bytes are kept.
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out, &len);
  return std::string(reinterpret_cast<char*>(out), len);
}

// A key of its own for the code, derived from the cipher's: the cipher key is never used twice.
const std::string& CodeKey() {
  // The static is computed on first use and then reused for every code.
  static const std::string key = Hmac(constants::CipherKey() + constants::CipherIV(), "info.data authentication code");
  return key;
}

bool IsCode(const std::string& s) {
  // 64 digits is a 32-byte SHA-256 in hex; upper-case digits are refused, so a line such as
  // "AB..." makes the whole file invalid.
  if (s.size() != 64) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::string StoreCode(const std::string& bytes) {
  std::string mac = Hmac(CodeKey(), bytes);
  return Hex(reinterpret_cast<const unsigned char*>(mac.data()), static_cast<unsigned>(mac.size()));
}

std::optional<std::vector<std::string>> ParseCodeFile(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  // The first line must equal the header exactly; a trailing "\r" from CRLF line ends fails the
  // comparison.
  if (!std::getline(in, line) || line != kHeader) return std::nullopt;
  std::vector<std::string> codes;
  while (std::getline(in, line)) {
    // Blank lines after the header are skipped, so the final newline that CodeFileText writes is
    // accepted.
    if (line.empty()) continue;
    if (!IsCode(line)) return std::nullopt;
    codes.push_back(line);
  }
  // A file with a header but no codes is refused, and so is one with three or more.
  if (codes.empty() || codes.size() > 2) return std::nullopt;
  return codes;
}

std::string CodeFileText(const std::string& current, const std::string& previous) {
  std::string out = std::string(kHeader) + "\n" + current + "\n";
  // An empty previous code, or one equal to current, gives a file with a single code.
  if (!previous.empty() && previous != current) out += previous + "\n";
  return out;
}

}  // namespace host
