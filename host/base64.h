#pragma once
// Byte arguments from the page arrive as standard Base64 text with padding.
#include <optional>
#include <string>

namespace host {

// Decodes standard-alphabet Base64 with padding; nothing when the text is not
// such Base64 (wrong length, a foreign character, padding in the middle).
std::optional<std::string> Base64Decode(const std::string& text);
std::string Base64Encode(const std::string& bytes);

}  // namespace host
