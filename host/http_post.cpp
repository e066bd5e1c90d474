/*
 * Sends one POST through a libcurl easy handle and gathers the reply into a PostReply. Post wires
 * up three callbacks: OnBody appends body bytes up to a bound, OnHeader collects the Set-Cookie
 * values of the final response, and OnProgress aborts once the byte counters stop moving. After
 * the transfer, the libcurl result, the response code and the flags the callbacks set become the
 * reply's flags and error text.
 */
#include "http_post.h"

#include <curl/curl.h>
#include <strings.h>

#include <chrono>
#include <mutex>

namespace host {
namespace {

struct BodySink {
  PostReply* reply;
  size_t limit;
};

// Returning fewer bytes than given makes libcurl stop with a write error. too_large is set first,
// so Post reports "reply too large" rather than that error. A limit of 0 turns the check off.
size_t OnBody(char* data, size_t size, size_t n, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  // libcurl hands over decoded bytes: what is counted is what would be kept.
  if (sink->limit && sink->reply->body.size() + size * n > sink->limit) {
    sink->reply->too_large = true;
    return 0;  // abandons the transfer
  }
  sink->reply->body.append(data, size * n);
  return size * n;
}

size_t OnHeader(char* data, size_t size, size_t n, void* user) {
  auto* reply = static_cast<PostReply*>(user);
  std::string line(data, size * n);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) {
    // A new response (an interim one came before): only the last one counts.
    reply->set_cookies.clear();
  } else if (line.size() > 11 && strncasecmp(line.c_str(), "set-cookie:", 11) == 0) {
    size_t start = line.find_first_not_of(" \t", 11);
    reply->set_cookies.push_back(start == std::string::npos ? "" : line.substr(start));
  }
  return size * n;
}

// The stall clock: restarted whenever a byte goes out or comes in.
struct Progress {
  // -1 is never a real count, so the first callback always restarts the clock.
  curl_off_t up = -1, down = -1;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  std::chrono::seconds stall{60};
  bool stalled = false;
};

int OnProgress(void* user, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
  auto* p = static_cast<Progress*>(user);
  auto now = std::chrono::steady_clock::now();
  if (up != p->up || down != p->down) {
    p->up = up;
    p->down = down;
    p->last = now;
    return 0;
  }
  // A stall is judged only when libcurl calls in. A nonzero return aborts with
  // CURLE_ABORTED_BY_CALLBACK, which Post reads as a timeout through stalled.
  if (now - p->last >= p->stall) {
    p->stalled = true;
    return 1;
  }
  return 0;
}

}  // namespace

PostReply Post(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
               const PostOptions& options) {
  // curl_global_init is not thread-safe, so it runs once per process, the first time any thread
  // posts.
  static std::once_flag init;
  std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  PostReply reply;
  CURL* curl = curl_easy_init();
  if (!curl) {
    reply.error = "cannot start the HTTP client";
    return reply;
  }
  curl_slist* list = nullptr;
  // Without these libcurl would add "Accept: */*" and "Expect: 100-continue".
  list = curl_slist_append(list, "Accept:");
  list = curl_slist_append(list, "Expect:");
  for (const auto& h : headers) list = curl_slist_append(list, h.c_str());

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  // libcurl does not copy POSTFIELDS; body stays alive through curl_easy_perform because it is the
  // caller's reference.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
  if (!options.user_agent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, options.user_agent.c_str());
  if (!options.ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.ca_file.c_str());
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connect_timeout_s);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.total_timeout_s);
  Progress progress;
  progress.stall = std::chrono::seconds(options.stall_timeout_s);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
  // Keeps libcurl from using signals for its timeouts, which matters when several threads post.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  BodySink sink{&reply, options.max_body_bytes};
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // A declared length past the bound is refused before any of it is read.
  if (options.max_body_bytes)
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_body_bytes));
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply);

  CURLcode rc = curl_easy_perform(curl);
  // The status stays 0 when no response line arrived, which makes replied false.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.replied = reply.status != 0;
  reply.complete = rc == CURLE_OK;
  reply.timed_out = rc == CURLE_OPERATION_TIMEDOUT || (rc == CURLE_ABORTED_BY_CALLBACK && progress.stalled);
  if (rc == CURLE_FILESIZE_EXCEEDED) reply.too_large = true;
  // A stall reads "timed out" and a passed bound reads "reply too large"; anything else takes
  // libcurl's own text.
  if (rc != CURLE_OK) reply.error = reply.timed_out ? "timed out" : reply.too_large ? "reply too large" : curl_easy_strerror(rc);
  // The list is freed only after the transfer, because the handle uses it during perform.
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return reply;
}

}  // namespace host
