#pragma once
#include <optional>
#include <string>

namespace platform {
// Opens a URL in the default browser (xdg-open, no shell, not waited for).
// Returns the reason when the opener could not be started.
std::optional<std::string> OpenURL(const std::string& url);
}
