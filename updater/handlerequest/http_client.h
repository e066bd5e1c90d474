#pragma once
// The one HTTP client set-up that the manifest fetch and the archive download
// share: certificates checked, proxy from the environment (never for this
// machine itself), no cookies, at most nine redirects, 30 s to connect.
#include <curl/curl.h>

#include <string>

namespace updater::handlerequest {

// Applies the shared settings to a fresh easy handle.
void ConfigureClient(CURL* curl, const std::string& url);

}  // namespace updater::handlerequest
