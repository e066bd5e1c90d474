/*
 * Tests constants::AppendJSONString, which appends one quoted JSON string to its output, and
 * CompactObject, which builds an object in the order its members are added.
 */
#include "json_text.h"

#include <gtest/gtest.h>

TEST(JsonText, EscapingTable) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
      {std::string("\0", 1), R"("\u0000")"},
      {"<a&b>", R"("\u003ca\u0026b\u003e")"},
      {"\xE2\x80\xA8\xE2\x80\xA9", R"("\u2028\u2029")"},
      {"₹ आय", "\"₹ आय\""},
      {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},
      {"\xC3", "\"\xEF\xBF\xBD\""},                             // cut sequence
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate: each byte replaced
      {"\x7f", "\"\x7f\""},
  };
  for (const auto& c : cases) {
    std::string out;
    constants::AppendJSONString(out, c.in);
    EXPECT_EQ(out, c.out) << "input " << c.in;
  }
}

TEST(JsonText, CompactObjectKeepsOrder) {
  // Members keep the order they were added, not key order; Raw inserts its value unquoted and Bool
  // as a JSON literal.
  auto s = constants::CompactObject().Text("b", "1").Bool("a", true).Raw("c", "[1]").Str();
  EXPECT_EQ(s, R"({"b":"1","a":true,"c":[1]})");
  EXPECT_EQ(constants::CompactObject().Str(), "{}");
}
