#pragma once
// File system services used by both programs.
#include <optional>
#include <string>

namespace platform {

// Absolute path of the running executable ("" when it cannot be found).
std::string ExecutablePath();
// The user's home directory ("" when it cannot be determined).
std::string HomeDirectory();
// The program path exactly as the starting process gave it to exec (it may be
// relative, and links are not resolved); "" when the system does not say.
std::string ExecutablePathAsStarted();
bool FileExists(const std::string& path);
std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes bytes as the whole file; a new file gets mode. Returns an error text on failure.
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& bytes, unsigned mode);
// Writes to a temporary file in the same folder and renames it over path, so
// readers see either the old or the new content, never a part.
std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& bytes, unsigned mode);
// The path without its last element ("." when it has none).
std::string DirectoryOf(const std::string& path);
// The last path element.
std::string BaseName(const std::string& path);

}  // namespace platform
