#pragma once
// Files embedded in the program (a GResource bundle linked into it).
#include <optional>
#include <string>

namespace platform {

// The bytes of the embedded file at path (e.g. "/frontend/dist/orvane-web/index.html").
std::optional<std::string> ReadEmbedded(const std::string& path);

}  // namespace platform
