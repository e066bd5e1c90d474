#pragma once
// The portal relay: posts the page's requests to the portal (and to the local
// signing service), keeps the portal's session cookies in the jar and answers
// with the reply text, or writes a document into the Downloads folder.
#include "cookie_jar.h"
#include "http_post.h"

#include <map>
#include <mutex>
#include <string>

namespace host {

inline constexpr const char* kDocumentFailed = "err:Internal Server Error";
// A document reply that is no PDF (an error page, an empty or JSON reply) is never saved as the receipt.
inline constexpr const char* kDocumentNotPDF = "err:the portal's reply is not a PDF document";

struct RelayConfig {
  // Base address per environment name ("prod", "uat", "sit").
  std::map<std::string, std::string> portal_bases;
  std::string signing_service;
  PostOptions post;
};

// The configuration from the installation settings.
RelayConfig RelayConfigFromSettings();

class Relay {
 public:
  explicit Relay(RelayConfig config);

  // The reply body, or "error".
  std::string HandleAPI(const std::string& env, const std::string& operation, const std::string& body,
                        const std::string& credentials);
  // The written document's path, "err:Internal Server Error", or a download failure text.
  std::string HandleDAPI(const std::string& env, const std::string& operation, const std::string& body,
                         const std::string& credentials, const std::string& home);
  // The reply body, or "error". Only the portal's bases and the signing service are reachable.
  std::string HandleEAPI(const std::string& url, const std::string& body, const std::string& credentials);

  CookieJar& Jar() { return jar_; }

  // Why the latest call that failed did so, for the page's message: "reply_too_large" when the
  // reply passed the size bound, "no_answer" for any other failure; "" before any call failed.
  std::string LastFailure() const;

 private:
  struct Outcome {
    bool ok = false;  // status 200 and the whole body
    std::string body;
  };
  // Sends one request; cookies from the jar only when send_cookies, and the
  // reply's cookies merged only when from_portal.
  Outcome Send(const std::string& what, const std::string& url, const std::string& body,
               const std::string& credentials, const std::string& ack_num, bool send_cookies, bool from_portal,
               bool need_whole_body);
  bool IsPortal(const std::string& url);
  void Failed(const char* why);

  RelayConfig config_;
  CookieJar jar_;
  mutable std::mutex failure_mu_;
  std::string last_failure_;
};

}  // namespace host
