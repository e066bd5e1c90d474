#pragma once
// The one HTTP client set-up that the manifest fetch and the archive download
// share: certificates checked, proxy from the environment (never for this
// machine itself), no cookies, at most nine redirects, 30 s to connect, plain
// http only to this machine and never after https.
#include <curl/curl.h>

#include <string>

namespace updater::handlerequest {

// Applies the shared settings to a fresh easy handle. ca_file: "" trusts the
// system's certificate store (every installation); a test names its own authority.
void ConfigureClient(CURL* curl, const std::string& url, const std::string& ca_file = "");

// The refusal of an address that plain http would reach beyond this machine
// ("" when it may be fetched).
std::string TransportProblem(const std::string& url);

}  // namespace updater::handlerequest
