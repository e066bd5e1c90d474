/*
 * Checks the preview::internal formatting helpers directly, with no template involved:
 * Indian-grouped money from integers and doubles, date reordering, shortest float text,
 * fixed-point rounding and HTML escaping. Each test loops over a table of input and expected pairs
 * and streams the input on failure.
 */
#include "internal/formats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace preview::internal;

// Indian grouping keeps the last three digits together, then groups in pairs: 123456789 →
// 12,34,56,789. The int64 minimum is included because its magnitude does not fit in int64.
TEST(Formats, MoneyIntGroupsTheIndianWay) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {99999, "99,999"}, {100000, "1,00,000"},
      {123456789, "12,34,56,789"}, {-1234, "-1,234"}, {-100000, "-1,00,000"},
      {std::numeric_limits<std::int64_t>::max(), "92,23,37,20,36,85,47,75,807"},
      {std::numeric_limits<std::int64_t>::min(), "-92,23,37,20,36,85,47,75,808"},
  };
  for (auto [n, want] : cases) EXPECT_EQ(FormatMoneyInt(n), want) << n;
}

// The fraction is dropped toward zero and a result of zero carries no minus sign (-0.5 → "0"). A
// value of 1e20, beyond the int64 range, is still grouped.
TEST(Formats, MoneyFloatCutsTowardZero) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"}, {2.9, "2"}, {-2.9, "-2"}, {-0.5, "0"}, {-0.0, "0"}, {1999.99, "1,999"},
      {1234567.89, "12,34,567"}, {100000, "1,00,000"}, {-1234.99, "-1,234"},
      {1e20, "10,00,00,00,00,00,00,00,00,000"},
  };
  for (auto [x, want] : cases) EXPECT_EQ(FormatMoneyFloat64(x, 0), want) << x;
}

// Only yyyy-mm-dd with two-digit month and day and a real calendar date is reordered. 2000 is a
// leap year and 1900 is not. Anything else, including a leading space, a time suffix or an empty
// string, comes back unchanged.
TEST(Formats, DatesBecomeDayMonthYear) {
  const std::pair<const char*, const char*> cases[] = {
      {"2025-07-31", "31/07/2025"}, {"2024-02-29", "29/02/2024"}, {"2000-02-29", "29/02/2000"},
      {"1900-02-29", "1900-02-29"}, {"2027-02-29", "2027-02-29"}, {"2024-02-30", "2024-02-30"},
      {"2025-7-31", "2025-7-31"}, {"31/07/2025", "31/07/2025"}, {"ABCDE1234F", "ABCDE1234F"},
      {"2025-13-01", "2025-13-01"}, {"2025-00-10", "2025-00-10"}, {"2025-04-31", "2025-04-31"},
      {" 2025-07-31", " 2025-07-31"}, {"2025-07-31T00", "2025-07-31T00"}, {"", ""},
  };
  for (auto [in, want] : cases) EXPECT_EQ(ChangeDateFormat(in), want) << in;
}

// Output uses the shortest digits that round-trip, and switches to an exponent of at least two
// digits from 1e6 upward and below 1e-4.
TEST(Formats, FloatsPrintShortestWithExponentFromSix) {
  const std::pair<double, const char*> cases[] = {
      {12, "12"}, {33.5, "33.5"}, {0, "0"}, {999999, "999999"}, {1000000, "1e+06"},
      {1234567, "1.234567e+06"}, {2500000, "2.5e+06"}, {0.0001, "0.0001"}, {0.00001, "1e-05"},
      {0.1 + 0.2, "0.30000000000000004"}, {-7.25, "-7.25"}, {1e21, "1e+21"},
  };
  for (auto [x, want] : cases) EXPECT_EQ(FormatFloat(x), want) << x;
}

// An exact binary tie rounds to even: 12.25 → 12.2 and 0.125 → 0.12. Large values print every
// integer digit rather than an exponent.
TEST(Formats, FixedRoundsTheExactValue) {
  EXPECT_EQ(FormatFixed(12.25, 1), "12.2");
  EXPECT_EQ(FormatFixed(12.35, 1), "12.3");  // 12.35 is just below in binary
  EXPECT_EQ(FormatFixed(0.125, 2), "0.12");
  EXPECT_EQ(FormatFixed(7, 1), "7.0");
  EXPECT_EQ(FormatFixed(1e22, 2), "10000000000000000000000.00");
}

TEST(Formats, HtmlEscaping) {
  // Both quote characters become numeric entities.
  EXPECT_EQ(HTMLEscape(R"(A & B <b>"q" 'a')"), "A &amp; B &lt;b&gt;&#34;q&#34; &#39;a&#39;");
  // A NUL byte becomes the UTF-8 bytes of U+FFFD, while the multibyte ₹ on the next line passes
  // through untouched.
  EXPECT_EQ(HTMLEscape(std::string("a\0b", 3)), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(HTMLEscape("plain ₹ text"), "plain ₹ text");
}
