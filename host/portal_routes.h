#pragma once
// What the relay posts where: the operations' portal paths, the document
// names, the fields read from a document request, and which full addresses
// the page may have the host post to.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The portal path of a JSON operation or of a document operation.
std::optional<std::string> APIPath(const std::string& operation);
std::optional<std::string> DocumentPath(const std::string& operation);

// The fields a document or address request carries in its JSON body; a body
// that is not a JSON object gives empty fields.
struct PDFPayload {
  std::string ackNum;
  std::string ay;
  std::string loggedInUserId;
};
PDFPayload ReadPDFPayload(const std::string& body);

// "ITR-V_<PAN>_<ay>_<ackNum>.pdf" for "VerificationPDF", else "ACK<ackNum>.pdf".
std::string DocumentFileName(const std::string& operation, const PDFPayload& payload);

// An address taken apart (scheme and host lower-cased, default port filled in).
struct ParsedURL {
  std::string url;  // the normalised address to post to
  std::string scheme;
  std::string host;
  std::string port;
  std::string path;
};
std::optional<ParsedURL> ParseURL(const std::string& text);

// True when target lies under base: same scheme, host and port, and a path
// equal to base's path or below it at a "/" boundary.
bool UnderBase(const ParsedURL& target, const ParsedURL& base);

}  // namespace host
