#pragma once
// The files of preview/templates/, embedded in the program at build time.
#include <optional>
#include <string>
#include <string_view>

namespace preview {

// The bytes of "templates/<file>", or nothing when no such file was embedded.
std::optional<std::string> ReadEmbeddedTemplate(std::string_view path);

}  // namespace preview
