/*
 * Parses Set-Cookie values into Cookie records and keeps them in a bounded, ordered list guarded
 * by mu_, which every jar method holds for its whole body. ParseSetCookie checks the name and
 * value, then ReadAttributes derives the end time and Domain from the attribute text. Merge
 * filters by domain and size, deletes by name when a cookie has already ended, and otherwise
 * replaces in place or appends. CookieHeader erases ended cookies before joining the rest.
 */
#include "cookie_jar.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>

namespace host {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool IsTokenChar(unsigned char c) {
  if (c <= 0x20 || c >= 0x7f) return false;
  for (char sep : std::string("()<>@,;:\\\"/[]?={}")) if (c == static_cast<unsigned char>(sep)) return false;
  return true;
}

bool IsValueChar(unsigned char c) {
  // Printable ASCII without the separators that would break the Cookie header.
  return c >= 0x20 && c < 0x7f && c != ';' && c != '\\';
}

std::string Lower(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// An HTTP date ("Thu, 01 Jan 1970 00:00:00 GMT"); nothing when it is none.
std::optional<std::chrono::system_clock::time_point> HttpDate(const std::string& text) {
  std::tm tm{};
  // Each format must consume the whole text, and the first that does wins; timegm reads the fields
  // as UTC.
  for (const char* format : {"%a, %d %b %Y %H:%M:%S GMT", "%a, %d-%b-%Y %H:%M:%S GMT", "%a, %d-%b-%y %H:%M:%S GMT"}) {
    tm = {};
    const char* end = strptime(text.c_str(), format, &tm);
    if (end && *end == '\0') return std::chrono::system_clock::from_time_t(timegm(&tm));
  }
  return std::nullopt;
}

// Reads Max-Age, Expires and Domain from the attributes.
void ReadAttributes(Cookie& c, std::chrono::system_clock::time_point now) {
  std::optional<std::chrono::system_clock::time_point> max_age, expires;
  size_t from = 0;
  // One pass per ';'-separated part, including an empty trailing one; after the last part, from
  // becomes size + 1 and ends the loop, so empty attributes still give one empty part that matches
  // no name.
  while (from <= c.attributes.size()) {
    size_t semi = c.attributes.find(';', from);
    const std::string part = Trim(c.attributes.substr(from, semi == std::string::npos ? std::string::npos : semi - from));
    from = semi == std::string::npos ? c.attributes.size() + 1 : semi + 1;
    const size_t eq = part.find('=');
    const std::string name = Lower(Trim(part.substr(0, eq)));
    const std::string value = eq == std::string::npos ? "" : Trim(part.substr(eq + 1));
    if (name == "max-age") {
      char* end = nullptr;
      long long seconds = std::strtoll(value.c_str(), &end, 10);
      // Max-Age must be whole digits, so "10s" is ignored. Zero or negative becomes the earliest
      // time point, which Ended treats as past for any now; 3600 gives now + 1h.
      if (!value.empty() && end && *end == '\0')
        max_age = seconds <= 0 ? std::chrono::system_clock::time_point::min() : now + std::chrono::seconds(seconds);
    } else if (name == "expires") {
      expires = HttpDate(value);
    } else if (name == "domain") {
      // Leading dots are dropped, so ".portal.example" and "portal.example" compare alike; a later
      // Domain overrides an earlier one.
      std::string d = Lower(value);
      while (!d.empty() && d.front() == '.') d.erase(d.begin());
      c.domain = d;
    }
  }
  // Max-Age wins over Expires whatever their order in the line.
  c.expires = max_age ? max_age : expires;
}

bool Ended(const Cookie& c, std::chrono::system_clock::time_point now) { return c.expires && *c.expires <= now; }

// Counts each cookie as name=value plus "; ", so for n >= 1 cookies it is 2 more than the header
// CookieHeader builds.
size_t HeaderBytes(const std::vector<Cookie>& cookies) {
  size_t n = 0;
  for (const auto& c : cookies) n += c.name.size() + c.value.size() + 3;
  return n;
}

}  // namespace

bool DomainMatches(const std::string& host, const std::string& domain) {
  const std::string h = Lower(host);
  if (domain.empty() || h == domain) return true;
  return h.size() > domain.size() && h.compare(h.size() - domain.size(), domain.size(), domain) == 0 &&
         h[h.size() - domain.size() - 1] == '.';
}

std::optional<Cookie> ParseSetCookie(const std::string& header_value, std::chrono::system_clock::time_point now) {
  const size_t semi = header_value.find(';');
  const std::string pair = header_value.substr(0, semi);
  // The split is at the first '=', so "a=b=c" gives name "a" and value "b=c".
  const size_t eq = pair.find('=');
  if (eq == std::string::npos) return std::nullopt;
  Cookie c;
  c.name = Trim(pair.substr(0, eq));
  c.value = Trim(pair.substr(eq + 1));
  if (c.name.empty()) return std::nullopt;
  for (unsigned char ch : c.name) if (!IsTokenChar(ch)) return std::nullopt;
  for (unsigned char ch : c.value) if (!IsValueChar(ch)) return std::nullopt;
  if (semi != std::string::npos) c.attributes = Trim(header_value.substr(semi + 1));
  ReadAttributes(c, now);
  return c;
}

void CookieJar::Clear() {
  std::lock_guard<std::mutex> lock(mu_);
  cookies_.clear();
}

void CookieJar::Merge(const std::vector<Cookie>& set, const std::string& host, std::chrono::system_clock::time_point now) {
  std::lock_guard<std::mutex> lock(mu_);
  for (const auto& c : set) {
    if (!host.empty() && !DomainMatches(host, c.domain)) continue;  // another site's cookie
    if (c.name.size() + c.value.size() > kMaxCookieBytes) continue;
    // Matching is by name only, whatever Domain either cookie has, and only the first cookie of
    // that name is touched.
    auto old = std::find_if(cookies_.begin(), cookies_.end(), [&](const Cookie& o) { return o.name == c.name; });
    if (Ended(c, now)) {
      // The portal's way of deleting a cookie.
      if (old != cookies_.end()) cookies_.erase(old);
      continue;
    }
    if (old != cookies_.end()) {
      // The name is unchanged, so only the value size differs; when the result would pass
      // kMaxJarBytes the old cookie stays as it was.
      const size_t grown = HeaderBytes(cookies_) - old->value.size() + c.value.size();
      if (grown <= kMaxJarBytes) *old = c;
      continue;
    }
    if (cookies_.size() >= kMaxJarCookies || HeaderBytes(cookies_) + c.name.size() + c.value.size() + 3 > kMaxJarBytes) continue;
    cookies_.push_back(c);
  }
}

std::string CookieJar::CookieHeader(std::chrono::system_clock::time_point now) {
  std::lock_guard<std::mutex> lock(mu_);
  // Ended cookies are erased from the jar, not only skipped, so a later Snapshot no longer holds
  // them.
  cookies_.erase(std::remove_if(cookies_.begin(), cookies_.end(), [&](const Cookie& c) { return Ended(c, now); }),
                 cookies_.end());
  std::string out;
  for (const auto& c : cookies_) {
    if (!out.empty()) out += "; ";
    out += c.name + "=" + c.value;
  }
  return out;
}

std::vector<Cookie> CookieJar::Snapshot() {
  std::lock_guard<std::mutex> lock(mu_);
  return cookies_;
}

}  // namespace host
