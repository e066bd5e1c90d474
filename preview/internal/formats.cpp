/*
 * Turns return values into printed text: amounts get Indian digit grouping, ISO dates become
 * day/month/year, floats get their shortest or fixed form, and text is HTML-escaped. Both money
 * formatters end in GroupDigits, which works on a run of ASCII digits and leaves the sign to its
 * callers. Non-finite floats print as "NaN", "+Inf" or "-Inf" in every float formatter here.
 */
#include "formats.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace preview::internal {
namespace {

// Groups a run of decimal digits the Indian way: last three, then pairs.
std::string GroupDigits(std::string_view digits) {
  std::string out;
  size_t n = digits.size();
  // An upper bound on the commas, so the loop does not reallocate.
  out.reserve(n + n / 2);
  for (size_t i = 0; i < n; ++i) {
    size_t pos = n - 1 - i;  // position from the right
    out.push_back(digits[i]);
    // A comma follows each digit whose position from the right is odd and at least 3: for
    // "123456789" those are positions 7, 5 and 3, giving "12,34,56,789"; four digits give "1,234",
    // and three or fewer get none.
    if (pos >= 3 && pos % 2 == 1) out.push_back(',');
  }
  return out;
}

}  // namespace

std::string FormatMoneyInt(std::int64_t n) {
  // The magnitude as unsigned, so the smallest int64 keeps its digits.
  std::uint64_t mag = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string digits = std::to_string(mag);
  std::string out = GroupDigits(digits);
  return n < 0 ? "-" + out : out;
}

std::string FormatMoneyFloat64(double x, int decimals) {
  (void)decimals;
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "+Inf";
  double t = std::trunc(x);
  // Inputs such as -0.5 cut to -0.0, which compares equal to zero, so they print "0" rather than
  // "-0".
  if (t == 0) return "0";
  // Whole digits of any magnitude, beyond the range of int64 too.
  char buf[400];
  // t is already whole, so %.0f does no rounding; 400 bytes hold the 309 digits of the largest
  // double.
  std::snprintf(buf, sizeof buf, "%.0f", std::fabs(t));
  std::string out = GroupDigits(buf);
  return t < 0 ? "-" + out : out;
}

std::string ChangeDateFormat(std::string_view t) {
  // Only the exact shape YYYY-MM-DD with eight ASCII digits is converted.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::string(t);
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (t[i] < '0' || t[i] > '9') return std::string(t);
  int y = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0');
  int m = (t[5] - '0') * 10 + (t[6] - '0');
  int d = (t[8] - '0') * 10 + (t[9] - '0');
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1) return std::string(t);
  // Gregorian leap rule: "2024-02-29" and "2000-02-29" convert, while "1900-02-29" and
  // "2023-02-29" come back unchanged.
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  int days = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
  if (d > days) return std::string(t);
  std::string out;
  out.reserve(10);
  out.append(t.substr(8, 2)).push_back('/');
  out.append(t.substr(5, 2)).push_back('/');
  out.append(t.substr(0, 4));
  return out;
}

std::string FormatFloat(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "+Inf";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general);
  return std::string(buf, r.ptr);
}

std::string FormatFixed(double x, int decimals) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "+Inf";
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  // The fixed form of a huge value with many decimals can exceed 400 bytes; it then falls back to
  // the shortest form instead of failing.
  if (r.ec != std::errc()) return FormatFloat(x);
  return std::string(buf, r.ptr);
}

void AppendHTMLEscaped(std::string& out, std::string_view s) {
  for (char c : s) {
    // Works byte by byte, so UTF-8 sequences pass through untouched: none of their bytes equals an
    // escaped character or NUL.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      case '\0': out += "\xEF\xBF\xBD"; break;
      default: out.push_back(c);
    }
  }
}

std::string HTMLEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  AppendHTMLEscaped(out, s);
  return out;
}

}  // namespace preview::internal
