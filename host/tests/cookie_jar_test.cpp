/*
 * Tests Set-Cookie parsing and the jar's merging. Covered are replacement in place, deletion by a
 * past expiry, Max-Age winning over Expires, Domain checks against the replying host, and bounds
 * on the jar's size.
 */
#include "cookie_jar.h"

#include <gtest/gtest.h>

using host::CookieJar;
using host::ParseSetCookie;

namespace {
// Lines that ParseSetCookie refuses are dropped, so a case can mix good and bad lines.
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
  // Refused: no '=', an empty name, a space in the name and a backslash in the value.
  for (const char* bad : {"novalue", "=v", "a b=c", "a=b\\c"}) EXPECT_FALSE(ParseSetCookie(bad)) << bad;
}

TEST(CookieJar, MergeReplacesInPlaceAndAppendsNew) {
  CookieJar jar;
  EXPECT_EQ(jar.CookieHeader(), "");
  // The header joins name=value pairs with "; " in the order the cookies were first stored.
  jar.Merge(Set({"A=1; Path=/", "B=2"}));
  EXPECT_EQ(jar.CookieHeader(), "A=1; B=2");
  // With no host passed, a Domain attribute does not stop the cookie from being taken.
  jar.Merge(Set({"A=3; Domain=other.example", "C=4"}));
  EXPECT_EQ(jar.CookieHeader(), "A=3; B=2; C=4") << "replaced one keeps its place";
  // Earlier cookies of the same reply take part in matching later ones.
  jar.Merge(Set({"D=5", "D=6"}));
  EXPECT_EQ(jar.CookieHeader(), "A=3; B=2; C=4; D=6");
  // A cookie that has ended is the portal deleting it; names are case-sensitive.
  jar.Merge(Set({"B=; Expires=Thu, 01 Jan 1970 00:00:00 GMT", "a=7"}));
  EXPECT_EQ(jar.CookieHeader(), "A=3; C=4; D=6; a=7");
  jar.Clear();
  EXPECT_EQ(jar.CookieHeader(), "");
}

TEST(CookieJar, MaxAgeBeforeExpiresEndsACookie) {
  using std::chrono::seconds;
  // A fixed moment makes the expiry checks give the same result on every run.
  const auto now = std::chrono::system_clock::from_time_t(1'800'000'000);
  CookieJar jar;
  auto set = [&](std::initializer_list<const char*> lines) {
    std::vector<host::Cookie> out;
    for (auto* l : lines) out.push_back(*ParseSetCookie(l, now));
    jar.Merge(out, "", now);
  };
  set({"S=1; Max-Age=60", "T=2; Expires=Wed, 01 Jan 2100 00:00:00 GMT", "U=3; Max-Age=60; Expires=Thu, 01 Jan 1970 00:00:00 GMT",
       "V=4; max-age=oops"});
  EXPECT_EQ(jar.CookieHeader(now), "S=1; T=2; U=3; V=4");
  EXPECT_EQ(jar.CookieHeader(now + seconds(61)), "T=2; V=4") << "Max-Age counts from when it was set, and wins over Expires";
  set({"T=; Max-Age=0", "V=; max-age=-1"});
  EXPECT_EQ(jar.CookieHeader(now + seconds(61)), "");
}

TEST(CookieJar, ADomainTheHostIsNotUnderIsRefused) {
  CookieJar jar;
  jar.Merge(Set({"A=1; Domain=portal.example", "B=2; Domain=.PORTAL.example", "C=3; Domain=www.portal.example",
                 "D=4; Domain=evil.example", "E=5; Domain=example", "F=6; Domain=rtal.example", "G=7"}),
            "www.portal.example");
  EXPECT_EQ(jar.CookieHeader(), "A=1; B=2; C=3; E=5; G=7");
  EXPECT_TRUE(host::DomainMatches("127.0.0.1", ""));
  EXPECT_FALSE(host::DomainMatches("notportal.example", "portal.example"));
}

TEST(CookieJar, OneReplyCannotMakeTheCookieHeaderTooLarge) {
  CookieJar jar;
  jar.Merge(Set({"SESSION=s1"}));
  std::vector<host::Cookie> flood;
  // 100 cookies of 1000 bytes each, about 100 KB in all, well past what the jar keeps.
  for (int i = 0; i < 100; ++i) flood.push_back({"F" + std::to_string(i), std::string(1000, 'x'), "", std::nullopt, ""});
  flood.push_back({"BIG", std::string(host::kMaxCookieBytes, 'y'), "", std::nullopt, ""});
  jar.Merge(flood);
  const std::string header = jar.CookieHeader();
  // The header stays within kMaxJarBytes and the count within kMaxJarCookies, and the session
  // already held stays first.
  EXPECT_LE(header.size(), host::kMaxJarBytes);
  EXPECT_EQ(header.rfind("SESSION=s1; ", 0), 0u) << "what was kept stays";
  EXPECT_LE(jar.Snapshot().size(), host::kMaxJarCookies);
  // A cookie too large on its own is never taken.
  EXPECT_EQ(header.find("BIG="), std::string::npos);
}
