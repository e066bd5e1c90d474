#pragma once
// What an address names, as far as the programs' own rules need it: whether
// it is this machine, whether plain http may be used for it, and whether it is
// the embedded page's own origin.
#include <optional>
#include <string>

namespace platform {

// Scheme and host of "scheme://host..." (both lower-cased, brackets of an IPv6
// host removed, user and port left off); nothing for anything else.
struct AddressParts {
  std::string scheme;
  std::string host;
};
std::optional<AddressParts> SplitAddress(const std::string& url);

// 127.0.0.1, ::1 or localhost.
bool IsLoopbackHost(const std::string& host);

// https to any host; plain http only to this machine, where the development
// settings and the test servers live.
bool IsTransportAllowed(const std::string& url);

// The origin the window's page is served from.
inline constexpr const char* kEmbeddedOrigin = "orvane://app";

// Whether uri is a document of the embedded origin.
bool IsEmbeddedPage(const std::string& uri);

// Whether a frame of the window may load uri: the embedded page, or a blank
// document the page makes itself (frames); a test driver may also load pages
// from this machine. Only the embedded page's documents get the binding.
bool WindowMayLoad(const std::string& uri, bool automation);

}  // namespace platform
