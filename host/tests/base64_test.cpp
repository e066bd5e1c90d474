/*
 * Tests that Base64Decode accepts standard padded text and refuses malformed text, and that
 * Base64Encode reproduces the original text.
 */
#include "base64.h"

#include <gtest/gtest.h>

using host::Base64Decode;

// Each case is checked both ways; "+/8A" covers the two non-alphanumeric letters and a zero byte
// inside the data.
TEST(Base64, DecodesStandardAlphabetWithPadding) {
  struct Case { const char* text; std::string bytes; };
  const Case cases[] = {
      {"", ""},
      {"eA==", "x"},
      {"eHk=", "xy"},
      {"eHl6", "xyz"},
      {"e30=", "{}"},
      {"+/8A", std::string("\xfb\xff\x00", 3)},
  };
  for (const auto& c : cases) {
    auto got = Base64Decode(c.text);
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(*got, c.bytes) << c.text;
    EXPECT_EQ(host::Base64Encode(c.bytes), c.text);
  }
}

TEST(Base64, RefusesWhatIsNotBase64) {
  // The cases cover missing padding, excess padding, leading padding, data after padding, URL-safe
  // letters, spaces and newlines, and plain JSON.
  for (const char* bad : {"eA", "eA=", "e===", "=eA=", "eA==eA==", "eA=x", "e-_A", "eH l", "eHk=\n", "{\"a\":1}"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}
