/*
 * Performs one GET with the shared client settings, an overall timeout and a cap on the body, and
 * collects the reply into a string whatever its status. A failure is labelled by where it
 * happened: as a request error when no reply was read, or as a body-reading error once a status
 * was seen.
 */
#include "fetch.h"

#include "http_client.h"

#include <curl/curl.h>

#include <memory>

namespace updater::handlerequest {
namespace {

struct Sink {
  std::string body;
  size_t max_bytes;
  bool too_large = false;
};

size_t Collect(char* data, size_t size, size_t n, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t len = size * n;
  // A chunk that would pass max_bytes is dropped whole and stops the transfer. For example, with
  // max_bytes 10 and 8 bytes held, a 3-byte chunk fails.
  if (sink->body.size() + len > sink->max_bytes) {
    sink->too_large = true;
    return 0;
  }
  sink->body.append(data, len);
  return len;
}

}  // namespace

FetchResult FetchData(const std::string& url, long timeout_seconds, size_t max_bytes, const std::string& ca_file) {
  if (auto problem = TransportProblem(url); !problem.empty()) return {std::nullopt, "error making GET request: " + problem};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {std::nullopt, "error making GET request: cannot create an HTTP client"};
  Sink sink{"", max_bytes};
  char message[CURL_ERROR_SIZE] = "";
  ConfigureClient(curl.get(), url, ca_file);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeout_seconds);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, message);
  CURLcode rc = curl_easy_perform(curl.get());
  if (rc == CURLE_OK) return {std::move(sink.body), ""};
  std::string why = message[0] ? message : curl_easy_strerror(rc);
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // The size refusal is checked first because it also ends in a curl write error with a status
  // already set.
  if (sink.too_large) return {std::nullopt, "error reading response body: the reply is larger than " +
                                                std::to_string(max_bytes) + " bytes"};
  // A reply arrived when a status was read and no redirect was left to follow.
  if (status != 0 && rc != CURLE_TOO_MANY_REDIRECTS && rc != CURLE_COULDNT_CONNECT)
    return {std::nullopt, "error reading response body: " + why};
  return {std::nullopt, "error making GET request: " + why};
}

}  // namespace updater::handlerequest
