#include "cookie_jar.h"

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

}  // namespace

std::optional<Cookie> ParseSetCookie(const std::string& header_value) {
  const size_t semi = header_value.find(';');
  const std::string pair = header_value.substr(0, semi);
  const size_t eq = pair.find('=');
  if (eq == std::string::npos) return std::nullopt;
  Cookie c;
  c.name = Trim(pair.substr(0, eq));
  c.value = Trim(pair.substr(eq + 1));
  if (c.name.empty()) return std::nullopt;
  for (unsigned char ch : c.name) if (!IsTokenChar(ch)) return std::nullopt;
  for (unsigned char ch : c.value) if (!IsValueChar(ch)) return std::nullopt;
  if (semi != std::string::npos) c.attributes = Trim(header_value.substr(semi + 1));
  return c;
}

void CookieJar::Clear() {
  std::lock_guard<std::mutex> lock(mu_);
  cookies_.clear();
}

void CookieJar::Merge(const std::vector<Cookie>& set) {
  std::lock_guard<std::mutex> lock(mu_);
  for (const auto& c : set) {
    bool replaced = false;
    for (auto& old : cookies_) {
      if (old.name == c.name) {
        old = c;
        replaced = true;
        break;
      }
    }
    if (!replaced) cookies_.push_back(c);
  }
}

std::string CookieJar::CookieHeader() {
  std::lock_guard<std::mutex> lock(mu_);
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
