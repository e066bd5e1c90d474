#include "http_client.h"

#include "web_address.h"

#include <cstdlib>
#include <mutex>

namespace updater::handlerequest {
namespace {

// Runs before every request of a transfer, redirects included: one that would
// go out in plain http to another machine is not sent.
int CheckEachRequest(void* handle, char*, char*, int, int) {
  char* current = nullptr;
  curl_easy_getinfo(static_cast<CURL*>(handle), CURLINFO_EFFECTIVE_URL, &current);
  return current && platform::IsTransportAllowed(current) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

}  // namespace

std::string TransportProblem(const std::string& url) {
  if (platform::IsTransportAllowed(url)) return "";
  return "refusing " + url + ": plain http is used only on this machine, any other host must be https";
}

void ConfigureClient(CURL* curl, const std::string& url, const std::string& ca_file) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // The tenth redirect in a row ends the request.
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 9L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Once on https, a redirect may not drop to plain http.
  const auto parts = platform::SplitAddress(url);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, parts && parts->scheme == "https" ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, CheckEachRequest);
  curl_easy_setopt(curl, CURLOPT_PREREQDATA, curl);
  if (!ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // A proxy from the environment serves remote hosts only, never this machine.
  std::string no_proxy = "localhost,127.0.0.1,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"})
    if (const char* v = std::getenv(name); v && *v) no_proxy = std::string(v) + "," + no_proxy;
  curl_easy_setopt(curl, CURLOPT_NOPROXY, no_proxy.c_str());
}

}  // namespace updater::handlerequest
