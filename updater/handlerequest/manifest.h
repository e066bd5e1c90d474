#pragma once
// The update manifest: the newest release's version, its archive and digest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace updater::handlerequest {

struct File {
  std::string URL;
  std::string SHA512;
  int64_t Size = 0;
};

struct Response {
  std::string Version;
  std::optional<std::vector<File>> Files;  // nothing: the manifest had no list (or null)
  std::string Path;
  std::string SHA512;
  std::string ReleaseDate;
};

struct ParseResult {
  std::optional<Response> manifest;
  std::string error;  // "error parsing JSON response: ..." when manifest is empty
};

// Decodes one JSON object (or null) into a new manifest. Keys match without
// regard to letter case; unknown keys are ignored; a value of the wrong type,
// a byte-order mark, or text after the value is an error.
ParseResult ParseResponse(const std::string& body);

// The manifest as the page receives it: all five keys in order, each file
// with its three keys; a missing list as null.
std::string ResponseJSON(const Response& manifest);

// The manifest as one diagnostic value: {version [{url sha512 size} ...] path sha512 releaseDate}.
std::string ResponseText(const Response& manifest);

}  // namespace updater::handlerequest
