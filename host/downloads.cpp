/*
 * Turns names from the page into file paths: a download keeps only its last path element and is
 * written under the home's Downloads folder, and an asset is accepted only without a ".." segment,
 * under the embedded page root.
 */
#include "downloads.h"

#include "paths.h"

namespace host {

std::optional<std::string> DownloadName(const std::string& name) {
  std::string base = platform::BaseName(name);
  if (base.empty() || base == "." || base == ".." || base.find('\0') != std::string::npos) return std::nullopt;
  return base;
}

std::string DownloadFile(const std::string& home, const std::string& bytes, const std::string& name) {
  if (home.empty()) return kNoHomeDirectory;
  auto base = DownloadName(name);
  if (!base) return kCannotWrite;
  const std::string target = home + "/Downloads/" + *base;
  // A set answer from WriteFileAtomically is an error text, meaning nothing was put in place.
  if (platform::WriteFileAtomically(target, bytes, 0644)) return kCannotWrite;
  return target;
}

std::optional<std::string> EmbeddedAssetPath(const std::string& asset) {
  if (asset.empty() || asset.back() == '/' || asset.find('\0') != std::string::npos) return std::nullopt;
  size_t start = 0;
  while (start <= asset.size()) {
    size_t end = asset.find('/', start);
    if (end == std::string::npos) end = asset.size();
    const std::string segment = asset.substr(start, end - start);
    if (segment == "..") return std::nullopt;
    start = end + 1;
  }
  return "/frontend/dist/orvane-web/" + asset;
}

}  // namespace host
