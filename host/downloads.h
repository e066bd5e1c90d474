#pragma once
// Files the page asks for land directly in <home>/Downloads.
#include <optional>
#include <string>

namespace host {

inline constexpr const char* kNoHomeDirectory = "err:cannot find home directory path";
inline constexpr const char* kCannotWrite = "err:not allowed to write onto the folder";
inline constexpr const char* kNoAsset = "err:cannot find asset";

// The last path element of name, or nothing when that is empty, "." or ".."
// (or holds a NUL byte), which would not name a file inside the folder.
std::optional<std::string> DownloadName(const std::string& name);

// Writes bytes whole as <home>/Downloads/<last element of name> (mode 0644,
// through a temporary file and a rename) and answers the path, or an "err:"
// text. The Downloads folder is never created.
std::string DownloadFile(const std::string& home, const std::string& bytes, const std::string& name);

// The embedded path of a page asset, or nothing when asset steps outside the
// page tree (a ".." segment) or names no file.
std::optional<std::string> EmbeddedAssetPath(const std::string& asset);

}  // namespace host
