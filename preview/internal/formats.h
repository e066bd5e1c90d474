#pragma once
// The printed look of a return: amounts in Indian digit grouping, dates as
// DD/MM/YYYY, numbers in their shortest form, and HTML-escaped text.
#include <cstdint>
#include <string>
#include <string_view>

namespace preview::internal {

// 123456789 -> "12,34,56,789"; -1234 -> "-1,234"; 0 -> "0".
std::string FormatMoneyInt(std::int64_t n);
// x cut toward zero to a whole number, then grouped as FormatMoneyInt
// (1999.99 -> "1,999", -0.5 -> "0"). Only zero decimals are printed.
std::string FormatMoneyFloat64(double x, int decimals = 0);
// "2025-07-31" -> "31/07/2025" for a real calendar date; anything else unchanged.
std::string ChangeDateFormat(std::string_view t);
// Shortest text that reads back to x; exponent form ("1e+06") when the
// decimal exponent is below -4 or 6 and above.
std::string FormatFloat(double x);
// x with exactly `decimals` decimals, rounded to nearest (ties to even on the exact value).
std::string FormatFixed(double x, int decimals);
// & < > " ' escaped for HTML text and attribute values; NUL becomes U+FFFD.
std::string HTMLEscape(std::string_view s);
void AppendHTMLEscaped(std::string& out, std::string_view s);

}  // namespace preview::internal
