#pragma once
// One HTTP(S) POST through libcurl with exactly the headers given (libcurl's
// own Accept and Expect are suppressed), no redirects followed and no cookie
// engine: Set-Cookie lines are handed back for the relay's own jar.
#include <string>
#include <vector>

namespace host {

struct PostOptions {
  long connect_timeout_s = 15;
  // The transfer is abandoned when no byte goes out or comes in for this many seconds.
  long stall_timeout_s = 60;
  // And whatever comes in, when the whole call has taken this many seconds from its start:
  // a reply that trickles a byte at a time must not hold the page for ever.
  long total_timeout_s = 60;
  // The most bytes of reply body taken, counted after decompression (0: no bound): a small
  // compressed reply that inflates without end must not take the machine's memory.
  size_t max_body_bytes = 0;
  std::string user_agent;
  std::string ca_file;  // "" for the system's certificate store
};

struct PostReply {
  bool replied = false;       // a status line and headers arrived
  bool complete = false;      // and the whole body was read
  bool timed_out = false;
  bool too_large = false;     // the body passed max_body_bytes; the transfer was abandoned
  long status = 0;
  std::string body;
  std::vector<std::string> set_cookies;  // Set-Cookie values in reply order
  std::string error;                     // libcurl's reason when not complete
};

PostReply Post(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
               const PostOptions& options);

}  // namespace host
