#pragma once
// The portal's session cookies, kept in the order the portal set them. A
// cookie set again replaces the first one of the same name in place. Max-Age
// (before Expires) ends a cookie, at once when it is past; a Domain the
// replying host is not under refuses it; the path is kept but not
// interpreted. The jar is bounded, so that one reply cannot make every later
// call's Cookie header too large to be taken. Never on disk.
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Cookie {
  std::string name;
  std::string value;
  std::string attributes;  // the rest of the Set-Cookie line, as received
  // When it ends (Max-Age, else Expires); none: with the session.
  std::optional<std::chrono::system_clock::time_point> expires;
  std::string domain;  // the Domain attribute, lower case, without a leading dot ("" for none)
};

// Bounds of the jar: cookies past them are not taken (those already kept stay).
inline constexpr size_t kMaxCookieBytes = 4096;  // one cookie's name and value
inline constexpr size_t kMaxJarCookies = 50;
inline constexpr size_t kMaxJarBytes = 16384;  // the whole Cookie header

// One Set-Cookie header value; nothing when it names no valid cookie.
// Max-Age counts from now (the time given, for tests).
std::optional<Cookie> ParseSetCookie(const std::string& header_value,
                                     std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// Whether a host is the domain or below it ("www.portal.example" under "portal.example").
bool DomainMatches(const std::string& host, const std::string& domain);

class CookieJar {
 public:
  void Clear();
  // Merges a reply's cookies in the reply's order; one already past its end
  // removes the cookie of its name. With host (the replying host), a cookie
  // whose Domain the host is not under is refused.
  void Merge(const std::vector<Cookie>& set, const std::string& host = "",
             std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
  // "n1=v1; n2=v2" in jar order ("" when empty), cookies past their end left
  // out and forgotten; copied under the lock.
  std::string CookieHeader(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
  std::vector<Cookie> Snapshot();

 private:
  std::mutex mu_;
  std::vector<Cookie> cookies_;
};

}  // namespace host
