/*
 * Splits an address into a lower-cased scheme and host, and builds the transport and
 * window-loading rules on that split. Each rule takes the parts returned by SplitAddress, except
 * the check for the embedded origin, which compares the text itself.
 */
#include "web_address.h"

#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string s) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// When s is shorter than prefix, compare reports a difference and the result is false.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

std::optional<AddressParts> SplitAddress(const std::string& url) {
  auto sep = url.find("://");
  if (sep == std::string::npos || sep == 0) return std::nullopt;
  std::string scheme = Lower(url.substr(0, sep));
  for (char c : scheme)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  // With none of "/?#" present, the count wraps to a huge value and substr stops at the end of the
  // string.
  std::string authority = url.substr(sep + 3, url.find_first_of("/?#", sep + 3) - (sep + 3));
  if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string host;
  if (!authority.empty() && authority[0] == '[') {
    auto close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    // An IPv6 host loses its brackets, so "[::1]:8080" yields "::1".
    host = authority.substr(1, close - 1);
  } else {
    // A port is cut off at the first ':'; with no ':', the whole authority is the host.
    host = authority.substr(0, authority.find(':'));
  }
  if (host.empty()) return std::nullopt;
  return AddressParts{scheme, Lower(host)};
}

bool IsLoopbackHost(const std::string& host) {
  const std::string h = Lower(host);
  // Only exact names match, so "127.0.0.1.example.in" is not loopback.
  return h == "127.0.0.1" || h == "::1" || h == "localhost";
}

bool IsTransportAllowed(const std::string& url) {
  auto parts = SplitAddress(url);
  if (!parts) return false;
  if (parts->scheme == "https") return true;
  return parts->scheme == "http" && IsLoopbackHost(parts->host);
}

bool IsEmbeddedPage(const std::string& uri) {
  const std::string origin = kEmbeddedOrigin;
  return uri == origin || StartsWith(uri, origin + "/");
}

bool WindowMayLoad(const std::string& uri, bool automation) {
  // Frames the page builds itself (about:blank, about:srcdoc) are always allowed.
  if (IsEmbeddedPage(uri) || uri == "about:blank" || uri == "about:srcdoc") return true;
  if (!automation) return false;
  auto parts = SplitAddress(uri);
  // The automation exception covers plain http to loopback hosts only; https is not included.
  return parts && parts->scheme == "http" && IsLoopbackHost(parts->host);
}

}  // namespace platform
