/*
 * Builds the relay's configuration from the installation settings, then serves each page request
 * by choosing an address, posting it with Post and checking the reply before handing back the
 * body. HandleAPI and HandleDAPI join an environment's base to an operation's path. HandleEAPI
 * takes a full address and accepts it only under a portal base or the signing service. All three
 * go through Send, which records why it failed in last_failure_ under failure_mu_. Nothing resets
 * that field on success, so LastFailure reports the latest failure.
 */
#include "relay.h"

#include "downloads.h"
#include "json_text.h"
#include "orvane_settings.h"
#include "web_address.h"
#include "portal_routes.h"

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

// A positive whole number setting (seconds, bytes); the fallback when it is none.
long SecondsSetting(const char* text, long fallback) {
  // The whole text must be a number: "15s" and "" give the fallback, and so do "0" and negative
  // values.
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && v > 0 ? v : fallback;
}

// A header value the page supplies must stay one header.
bool SafeHeaderValue(const std::string& v) {
  // Bytes below 0x20 (CR, LF, tab) and DEL are refused, so no value can start a new header line;
  // bytes 0x80 and up pass, so UTF-8 text stays allowed.
  for (unsigned char c : v) if (c < 0x20 || c == 0x7f) return false;
  return true;
}

void Diagnose(const std::string& what, const std::string& detail) {
  // Operation and status only: bodies, passwords, OTPs and cookies never reach the log.
  std::fprintf(stderr, "relay %s: %s\n", what.c_str(), detail.c_str());
}

}  // namespace

// A base refused by IsTransportAllowed is left out of portal_bases, so HandleAPI and HandleDAPI
// treat that environment as unknown. A refused signing address leaves signing_service empty, which
// ParseURL cannot parse, so HandleEAPI never matches it.
RelayConfig RelayConfigFromSettings() {
  RelayConfig c;
  for (auto [env, base] : {std::pair{"prod", settings::portalBaseURL_prod}, std::pair{"uat", settings::portalBaseURL_uat},
                           std::pair{"sit", settings::portalBaseURL_sit}}) {
    // A base that would carry the session in clear text is not used at all.
    if (platform::IsTransportAllowed(base)) c.portal_bases[env] = base;
    else Diagnose("settings", std::string("the ") + env + " portal base is not https; it is not used");
  }
  if (platform::IsTransportAllowed(settings::signingServiceURL)) c.signing_service = settings::signingServiceURL;
  else Diagnose("settings", "the signing service address is not https; it is not used");
  c.post.connect_timeout_s = SecondsSetting(settings::relayConnectTimeoutSeconds, 15);
  c.post.stall_timeout_s = SecondsSetting(settings::relayStallTimeoutSeconds, 60);
  c.post.total_timeout_s = SecondsSetting(settings::relayCallTimeoutSeconds, 60);
  // 16L << 20 is 16,777,216 bytes, the reply limit when the setting is unusable.
  c.post.max_body_bytes = static_cast<size_t>(SecondsSetting(settings::relayReplyLimitBytes, 16L << 20));
  c.post.user_agent = std::string("Orvane/") + settings::version;
  // Empty in every real installation: the system's certificate store. Only a
  // test build names the fake portal's authority here.
  c.post.ca_file = settings::portalCAFile;
  return c;
}

Relay::Relay(RelayConfig config) : config_(std::move(config)) {}

// Returns a copy taken under the lock, because Failed may write from another call at the same
// time.
std::string Relay::LastFailure() const {
  std::lock_guard<std::mutex> lock(failure_mu_);
  return last_failure_;
}

void Relay::Failed(const char* why) {
  std::lock_guard<std::mutex> lock(failure_mu_);
  last_failure_ = why;
}

// Each base is parsed again on every call; a base that does not parse is skipped rather than
// failing the check.
bool Relay::IsPortal(const std::string& url) {
  auto target = ParseURL(url);
  if (!target) return false;
  for (const auto& [env, base] : config_.portal_bases) {
    auto b = ParseURL(base);
    if (b && UnderBase(*target, *b)) return true;
  }
  return false;
}

Relay::Outcome Relay::Send(const std::string& what, const std::string& url, const std::string& body,
                           const std::string& credentials, const std::string& ack_num, bool send_cookies,
                           bool from_portal, bool need_whole_body) {
  // The order of checks matters. Transport and header values are refused before anything is sent.
  // After the reply, cookies are merged before the status check, so even a non-200 reply updates
  // the session. Only then are size, completeness and text checked.
  if (!platform::IsTransportAllowed(url)) {
    Diagnose(what, "refused: plain http is used only on this machine");
    Failed("no_answer");
    return {};
  }
  if (!SafeHeaderValue(credentials) || !SafeHeaderValue(ack_num)) {
    Diagnose(what, "refused: a header value holds control characters");
    Failed("no_answer");
    return {};
  }
  std::vector<std::string> headers;
  // Cookies go out only when credentials is exactly the text "true"; any other value sends none.
  if (send_cookies && credentials == "true") {
    std::string cookie = jar_.CookieHeader();  // copied under the jar's lock, sent without it
    if (!cookie.empty()) headers.push_back("Cookie: " + cookie);
  }
  if (!ack_num.empty()) headers.push_back("Acknum: " + ack_num);
  headers.push_back("Access-Control-Allow-Credentials: " + credentials);
  headers.push_back("Content-Type: application/json");

  PostReply reply = Post(url, headers, body, config_.post);
  if (!reply.replied) {
    Diagnose(what, reply.timed_out ? "timed out" : "no reply (" + reply.error + ")");
    Failed("no_answer");
    return {};
  }
  // The jar receives the host of the address actually posted to, so Merge can refuse Domain
  // attributes that host is not under; an address that fails to parse passes "".
  if (from_portal) {
    std::vector<Cookie> set;
    for (const auto& line : reply.set_cookies)
      if (auto c = ParseSetCookie(line)) set.push_back(*c);
    auto target = ParseURL(url);
    jar_.Merge(set, target ? target->host : "");
  }
  // Any status other than 200, including other 2xx codes and redirects, counts as no answer.
  if (reply.status != 200) {
    Diagnose(what, "status " + std::to_string(reply.status));
    Failed("no_answer");
    return {};
  }
  if (reply.too_large) {
    Diagnose(what, "refused: the reply is larger than " + std::to_string(config_.post.max_body_bytes) + " bytes");
    Failed("reply_too_large");
    return {};
  }
  if (!reply.complete) {
    // Part of a reply is no reply: the page would read a cut-off text as the portal's answer.
    Diagnose(what, reply.timed_out ? "timed out reading the reply" : "reply cut short (" + reply.error + ")");
    Failed("no_answer");
    return {};
  }
  // A text reply is JSON, which is UTF-8; anything else is a broken reply.
  if (!need_whole_body && !constants::IsValidUTF8(reply.body)) {
    Diagnose(what, "the reply is not valid UTF-8 text");
    Failed("no_answer");
    return {};
  }
  return {true, std::move(reply.body)};
}

std::string Relay::HandleAPI(const std::string& env, const std::string& operation, const std::string& body,
                             const std::string& credentials) {
  // An unknown environment or operation answers "error" without a request and without changing
  // last_failure_.
  auto base = config_.portal_bases.find(env);
  auto path = APIPath(operation);
  if (base == config_.portal_bases.end() || !path) {
    Diagnose("HandleAPI " + operation, "unknown environment or operation");
    return "error";
  }
  // No Acknum header is sent; the jar's cookies are sent, and the reply's cookies are merged into
  // the jar.
  auto out = Send("HandleAPI " + operation, base->second + *path, body, credentials, "", true, true, false);
  return out.ok ? out.body : "error";
}

std::string Relay::HandleDAPI(const std::string& env, const std::string& operation, const std::string& body,
                              const std::string& credentials, const std::string& home) {
  auto base = config_.portal_bases.find(env);
  auto path = DocumentPath(operation);
  if (base == config_.portal_bases.end() || !path) {
    Diagnose("HandleDAPI " + operation, "unknown environment or operation");
    return kDocumentFailed;
  }
  // The body's ackNum is used twice: as the Acknum header and in the saved file's name.
  PDFPayload payload = ReadPDFPayload(body);
  auto out = Send("HandleDAPI " + operation, base->second + *path, body, credentials, payload.ackNum, true, true,
                  true);
  if (!out.ok) return kDocumentFailed;
  // A body shorter than five bytes, including an empty one, fails this prefix comparison and is
  // refused.
  if (out.body.compare(0, 5, "%PDF-") != 0) {
    Diagnose("HandleDAPI " + operation, "refused: the reply (" + std::to_string(out.body.size()) + " bytes) is not a PDF");
    return kDocumentNotPDF;
  }
  // DownloadFile's answer, a path or its own failure text, goes back to the page unchanged.
  return DownloadFile(home, out.body, DocumentFileName(operation, payload));
}

// The portal wins when an address is under both. An address only under the signing service is
// posted without cookies, and its reply's cookies are not kept.
std::string Relay::HandleEAPI(const std::string& url, const std::string& body, const std::string& credentials) {
  auto target = ParseURL(url);
  bool portal = false, signing = false;
  if (target) {
    portal = IsPortal(url);
    auto s = ParseURL(config_.signing_service);
    signing = s && UnderBase(*target, *s);
  }
  if (!portal && !signing) {
    Diagnose("HandleEAPI", "refused: the address is neither the portal nor the signing service");
    return "error";
  }
  PDFPayload payload = ReadPDFPayload(body);
  // The portal's cookies go only to the portal, and only its replies feed the jar.
  auto out = Send("HandleEAPI", target->url, body, credentials, payload.ackNum, portal, portal, false);
  return out.ok ? out.body : "error";
}

}  // namespace host
