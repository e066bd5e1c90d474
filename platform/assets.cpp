#include "assets.h"

#include <gio/gio.h>

namespace platform {

std::optional<std::string> ReadEmbedded(const std::string& path) {
  // Reject paths that step out of the tree; resource paths are not normalised.
  if (path.find("/../") != std::string::npos || path.find("/./") != std::string::npos) return std::nullopt;
  GBytes* bytes = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (!bytes) return std::nullopt;
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  std::string out(data ? data : "", size);
  g_bytes_unref(bytes);
  return out;
}

}  // namespace platform
