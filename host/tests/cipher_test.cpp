/*
 * Tests the cipher against a fixed expected output, checks that output length equals input length
 * and that decryption gives back the input, and checks that a key of the wrong size is refused.
 */
#include "cipher.h"

#include <gtest/gtest.h>

namespace {
// 24 bytes, the key size for AES-192; kIV has 16 bytes, one AES block.
const std::string kKey = "OrvaneDevKeyHeadDevTail8";
const std::string kIV = "Kq7vW2pLx9Ye4TbN";

// Turns bytes into hex so a mismatch prints readably.
std::string Hex(const std::string& s) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    out.push_back(d[c >> 4]);
    out.push_back(d[c & 15]);
  }
  return out;
}
}  // namespace

// Seventeen bytes is one more than a block, so the cipher must handle a partial final block; the
// result is 34 hex digits.
TEST(Cipher, MatchesOpensslCfb128) {
  // openssl enc -aes-192-cfb -K <hex key> -iv <hex iv> of the same 17 bytes.
  auto r = constants::EncryptWith("hello, orvane!!!x", kKey, kIV);
  ASSERT_FALSE(r.error);
  EXPECT_EQ(Hex(r.bytes), "0e84c0388b8098e821b933d4f0c6c922dd");
}

TEST(Cipher, KeepsLengthAndRoundTrips) {
  // Lengths around the 16-byte block size, plus 0 and 1000; CFB adds no padding, so each output is
  // n bytes.
  for (size_t n : {0u, 1u, 15u, 16u, 17u, 1000u}) {
    std::string plain(n, 'a');
    // i * 7 wraps when cast to char, which gives varied bytes, including zero, rather than
    // repeated 'a's.
    for (size_t i = 0; i < n; ++i) plain[i] = static_cast<char>(i * 7);
    auto enc = constants::Encrypt(plain);
    ASSERT_FALSE(enc.error);
    EXPECT_EQ(enc.bytes.size(), n);
    EXPECT_EQ(constants::Decrypt(enc.bytes).bytes, plain);
    EXPECT_EQ(constants::Encrypt(plain).bytes, enc.bytes) << "fixed IV: same bytes every time";
  }
}

TEST(Cipher, RejectsAKeyOfTheWrongSize) {
  // "short" has 5 bytes, so an error comes back with no bytes.
  auto r = constants::EncryptWith("x", "short", kIV);
  EXPECT_TRUE(r.error);
  EXPECT_TRUE(r.bytes.empty());
}
