#pragma once
#include <string>

namespace platform {
// MIME type of a served file, from its extension.
std::string MimeTypeFor(const std::string& path);
}
