#include "cookie_jar.h"

#include <gtest/gtest.h>

using host::CookieJar;
using host::ParseSetCookie;

namespace {
std::vector<host::Cookie> Set(std::initializer_list<const char*> lines) {
  std::vector<host::Cookie> out;
  for (auto* l : lines)
    if (auto c = ParseSetCookie(l)) out.push_back(*c);
  return out;
}
}  // namespace

TEST(CookieJar, ParsesNameValueAndKeepsAttributes) {
  auto c = ParseSetCookie("JSESSIONID=abc123; Path=/; HttpOnly; Secure");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name, "JSESSIONID");
  EXPECT_EQ(c->value, "abc123");
  EXPECT_EQ(c->attributes, "Path=/; HttpOnly; Secure");
  EXPECT_EQ(ParseSetCookie("gone=; Max-Age=0")->value, "");
  for (const char* bad : {"novalue", "=v", "a b=c", "a=b\\c"}) EXPECT_FALSE(ParseSetCookie(bad)) << bad;
}

TEST(CookieJar, MergeReplacesInPlaceAndAppendsNew) {
  CookieJar jar;
  EXPECT_EQ(jar.CookieHeader(), "");
  jar.Merge(Set({"A=1; Path=/", "B=2"}));
  EXPECT_EQ(jar.CookieHeader(), "A=1; B=2");
  jar.Merge(Set({"A=3; Domain=other.example", "C=4"}));
  EXPECT_EQ(jar.CookieHeader(), "A=3; B=2; C=4") << "replaced one keeps its place";
  // Earlier cookies of the same reply take part in matching later ones.
  jar.Merge(Set({"D=5", "D=6"}));
  EXPECT_EQ(jar.CookieHeader(), "A=3; B=2; C=4; D=6");
  // Expiry and deletion markers are not interpreted; names are case-sensitive.
  jar.Merge(Set({"B=; Expires=Thu, 01 Jan 1970 00:00:00 GMT", "a=7"}));
  EXPECT_EQ(jar.CookieHeader(), "A=3; B=; C=4; D=6; a=7");
  jar.Clear();
  EXPECT_EQ(jar.CookieHeader(), "");
}
