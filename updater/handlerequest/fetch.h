#pragma once
// Fetching the bytes at an address with one GET request.
#include <optional>
#include <string>

namespace updater::handlerequest {

struct FetchResult {
  std::optional<std::string> body;
  std::string error;  // "error making GET request: ..." or "error reading response body: ..."
};

// The body of whatever reply arrives (its status is not looked at). The whole
// exchange is given up after timeout_seconds, and a body past max_bytes is
// refused, so a silent or endless server cannot hold the page's loader.
// An address plain http would take off this machine is refused unsent.
FetchResult FetchData(const std::string& url, long timeout_seconds = 30, size_t max_bytes = 1 << 20,
                      const std::string& ca_file = "");

}  // namespace updater::handlerequest
