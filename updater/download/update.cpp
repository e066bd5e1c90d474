/*
 * Fetches a release archive into memory with the shared HTTP client, checks its SHA-512 digest and
 * unpacks it into dest. Update refuses a disallowed or malformed address before sending anything,
 * then runs one blocking transfer. During that transfer OnHeader starts the progress meter and
 * OnBody caps and collects the body, and the two callbacks share one Transfer record. Only a
 * complete 200 body reaches the digest check and extraction.
 */
#include "update.h"

#include "archive.h"
#include "http_client.h"

#include <curl/curl.h>

#include <memory>

namespace updater::download {
namespace {

// Shared by both callbacks for one transfer: started makes the meter start at most once, and
// too_large records why OnBody refused a chunk.
struct Transfer {
  CURL* curl;
  ProgressWriter* pw;
  std::string body;
  int64_t max_size;
  bool started = false;
  bool too_large = false;
};

long StatusOf(CURL* curl) {
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

// At the end of each response's headers: the transfer begins with a 200.
size_t OnHeader(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t len = size * n;
  // A line holding only CRLF or LF ends one response's headers. With redirects followed there can
  // be several such lines, and only the first 200 starts the meter.
  if ((len == 2 && data[0] == '\r' && data[1] == '\n') || (len == 1 && data[0] == '\n')) {
    if (StatusOf(t->curl) == 200 && !t->started) {
      t->started = true;
      t->pw->MarkStart();
    }
  }
  return len;
}

size_t OnBody(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t len = size * n;
  // Returning less than len makes curl stop with CURLE_WRITE_ERROR, and Update then reports the
  // failure by the status it read.
  if (StatusOf(t->curl) != 200) return 0;  // a failed answer's body is not read
  // Example: with max_size 1000, 900 bytes held and a 200-byte chunk, the total is 1100, so the
  // chunk is refused and none of it reaches the meter or the body. With max_size 0, any non-empty
  // chunk is refused.
  if (static_cast<int64_t>(t->body.size() + len) > t->max_size) {
    t->too_large = true;
    return 0;
  }
  t->pw->Write(data, len);
  t->body.append(data, len);
  return len;
}

}  // namespace

UpdateResult Update(const std::string& url, ProgressWriter& pw, const std::string& dest,
                    const std::string& expected_digest, int64_t max_size, const std::string& ca_file) {
  if (auto problem = handlerequest::TransportProblem(url); !problem.empty())
    return {"", "failed to download a release file from " + url + ": " + problem};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {"", "failed to create HTTP request to " + url + ": cannot create an HTTP client"};
  CURLU* parsed = curl_url();
  // The address is parsed only to reject a malformed one with its own message; the handle gets the
  // url from ConfigureClient.
  bool valid = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  curl_url_cleanup(parsed);
  if (!valid) return {"", "failed to create HTTP request to " + url + ": invalid URL"};

  Transfer t{curl.get(), &pw, {}, max_size};
  char message[CURL_ERROR_SIZE] = "";
  handlerequest::ConfigureClient(curl.get(), url, ca_file);
  curl_slist* headers = curl_slist_append(nullptr, "Accept: application/octet-stream");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_guard(headers, curl_slist_free_all);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, message);
  // A server that stops sending for a minute ends the download instead of
  // holding the install for ever.
  curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, 60L);
  CURLcode rc = curl_easy_perform(curl.get());
  std::string why = message[0] ? message : curl_easy_strerror(rc);
  const long status = StatusOf(curl.get());

  if (t.too_large)
    return {"", "failed to download a release file from " + url + ": the archive is larger than the " +
                    std::to_string(max_size) + " bytes the manifest gives"};
  // A status of 0 means no reply was read. A 404 whose body OnBody refused ends as
  // CURLE_WRITE_ERROR and is reported here by its status.
  if (status != 0 && status != 200 && (rc == CURLE_OK || rc == CURLE_WRITE_ERROR))
    return {"", "failed to download a release file from " + url + ": not successful status " +
                    std::to_string(status)};
  if (rc != CURLE_OK) {
    // Before the first 200 header, the failure concerns the request and gets the address prefix;
    // after it, the bare curl text describes the broken body.
    if (!t.started) return {"", "failed to download a release file from " + url + ": " + why};
    return {"", why};  // the body broke off part-way
  }
  if (!DigestMatches(t.body, expected_digest))
    return {"", "the release archive's SHA-512 digest does not match the manifest"};
  auto extracted = unzipViaBuf(t.body, dest);
  return {extracted.name, extracted.error};
}

}  // namespace updater::download
