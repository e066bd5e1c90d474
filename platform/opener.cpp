#include "opener.h"

#include "process.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> OpenURL(const std::string& url) {
  // Tests point the opener at a recorder of their own.
  const char* opener = std::getenv("ORVANE_URL_OPENER");
  return StartDetached(opener && *opener ? opener : "/usr/bin/xdg-open", {url});
}

}  // namespace platform
