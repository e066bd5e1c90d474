/*
 * Maps operation names to portal paths through two fixed tables, reads a document request's
 * identifying fields from its JSON body, and builds the saved document's file name from them.
 * ParseURL takes an address apart with libcurl's URL parser, lower-cases its scheme and host and
 * fills in the default port. UnderBase compares two such parsed addresses, so both sides should
 * come from ParseURL before they are compared.
 */
#include "portal_routes.h"

#include "json_members.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace host {

// The lookup is exact and case-sensitive; an operation not in the table gives nothing, and the
// caller turns that into an error before any request is sent.
std::optional<std::string> APIPath(const std::string& operation) {
  static const std::map<std::string, std::string> kPaths = {
      {"Login", "/loginapi/login"},
      {"SaveEntity", "/servicesapi/auth/saveEntity"},
      {"GetPrefill", "/itrweb/auth/v0.1/returns/getPrefillCurrentYr"},
      {"SubmitReturn", "/itrweb/auth/v0.1/returns/submit/wzrd"},
      {"ValidateReturn", "/itrweb/auth/v0.1/returns/validate/wzrd"},
      {"DscValidation", "/itrweb/auth/v0.1/returns/validation/dsc"},
      {"verificationServiceGetEntity", "/verificationservices/auth/getEntity"},
      {"verifySaveEntity", "/verificationservices/auth/saveEntity"},
  };
  auto it = kPaths.find(operation);
  if (it == kPaths.end()) return std::nullopt;
  return it->second;
}

// AckPDF and ReceiptPDF post to the same path, and DocumentFileName gives both the "ACK" name, so
// the two behave alike.
std::optional<std::string> DocumentPath(const std::string& operation) {
  static const std::map<std::string, std::string> kPaths = {
      {"PreviewPDF", "/itrweb/auth/v0.1/returns/preview/2026"},
      {"VerificationPDF", "/itrweb/auth/v0.1/returns/itrv"},
      {"AckPDF", "/itrweb/auth/v0.1/returns/pdf"},
      {"ReceiptPDF", "/itrweb/auth/v0.1/returns/pdf"},
  };
  auto it = kPaths.find(operation);
  if (it == kPaths.end()) return std::nullopt;
  return it->second;
}

// Members that are absent or not text leave their field empty, so a request without ackNum sends
// no Acknum header.
PDFPayload ReadPDFPayload(const std::string& body) {
  PDFPayload p;
  if (auto members = constants::TopLevelMembers(body)) {
    constants::AssignMembers(*members, {{"ackNum", constants::TextField(p.ackNum)},
                                        {"ay", constants::TextField(p.ay)},
                                        {"loggedInUserId", constants::TextField(p.loggedInUserId)}});
  }
  return p;
}

// The fields go into the name unchecked; an empty ackNum gives "ACK.pdf".
std::string DocumentFileName(const std::string& operation, const PDFPayload& p) {
  if (operation == "VerificationPDF") return "ITR-V_" + p.loggedInUserId + "_" + p.ay + "_" + p.ackNum + ".pdf";
  return "ACK" + p.ackNum + ".pdf";
}

std::optional<ParsedURL> ParseURL(const std::string& text) {
  CURLU* u = curl_url();
  if (!u) return std::nullopt;
  std::optional<ParsedURL> out;
  // Only absolute addresses; the parser also removes dot segments from the path.
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    auto part = [&](CURLUPart which, unsigned flags, std::string& into) {
      char* s = nullptr;
      // On failure s was never handed out, so only a successful get is copied and then released
      // with curl_free.
      if (curl_url_get(u, which, &s, flags) != CURLUE_OK) return false;
      into = s;
      curl_free(s);
      return true;
    };
    ParsedURL p;
    std::string user;
    // The negated user lookup means an address that carries credentials before the host is
    // refused.
    if (part(CURLUPART_URL, 0, p.url) && part(CURLUPART_SCHEME, 0, p.scheme) && part(CURLUPART_HOST, 0, p.host) &&
        part(CURLUPART_PORT, CURLU_DEFAULT_PORT, p.port) && part(CURLUPART_PATH, 0, p.path) &&
        !part(CURLUPART_USER, 0, user)) {
      auto lower = [](std::string& s) { std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); }); };
      lower(p.scheme);
      lower(p.host);
      // Any scheme other than http or https leaves out empty; the handle is cleaned up on every
      // path before returning.
      if (p.scheme == "http" || p.scheme == "https") out = p;
    }
  }
  curl_url_cleanup(u);
  return out;
}

// Example: base path "/itrweb/" trims to root "/itrweb". Then "/itrweb" and "/itrweb/auth" match,
// but "/itrwebx" does not. A base path of "/" trims to empty, which admits every path on the same
// scheme, host and port.
bool UnderBase(const ParsedURL& target, const ParsedURL& base) {
  if (target.scheme != base.scheme || target.host != base.host || target.port != base.port) return false;
  std::string root = base.path;
  while (!root.empty() && root.back() == '/') root.pop_back();
  if (root.empty()) return true;
  if (target.path.compare(0, root.size(), root) != 0) return false;
  return target.path.size() == root.size() || target.path[root.size()] == '/';
}

}  // namespace host
