#include "http_client.h"

#include <cstdlib>
#include <mutex>

namespace updater::handlerequest {

void ConfigureClient(CURL* curl, const std::string& url) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // The tenth redirect in a row ends the request.
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 9L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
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
