#pragma once
// The portal's session cookies, kept in the order the portal set them. A
// cookie set again replaces the first one of the same name in place; domain,
// path and expiry are kept as received but not interpreted. Never on disk.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Cookie {
  std::string name;
  std::string value;
  std::string attributes;  // the rest of the Set-Cookie line, as received
};

// One Set-Cookie header value; nothing when it names no valid cookie.
std::optional<Cookie> ParseSetCookie(const std::string& header_value);

class CookieJar {
 public:
  void Clear();
  // Merges a reply's cookies in the reply's order.
  void Merge(const std::vector<Cookie>& set);
  // "n1=v1; n2=v2" in jar order ("" when empty); copied under the lock.
  std::string CookieHeader();
  std::vector<Cookie> Snapshot();

 private:
  std::mutex mu_;
  std::vector<Cookie> cookies_;
};

}  // namespace host
