#include "scratch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::string ScratchPrefix(pid_t owner) {
  const char* tmp = std::getenv("TMPDIR");
  std::string root = tmp && tmp[0] == '/' ? tmp : "/tmp";
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root + "/orvane-scratch-" + std::to_string(owner) + "-";
}

std::optional<std::string> MakePrivateScratch(std::string* error) {
  std::string path = ScratchPrefix(getpid()) + "XXXXXX";
  // mkdtemp makes the folder 0700 whatever the umask: no other user can list or read it.
  if (!mkdtemp(path.data())) {
    if (error) *error = std::strerror(errno);
    return std::nullopt;
  }
  return path;
}

void RemoveScratch(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

void RemoveScratchesOf(const std::string& prefix) {
  const fs::path start(prefix);
  const std::string name_start = start.filename().string();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(start.parent_path(), ec)) {
    const std::string name = e.path().filename().string();
    // Only our own folders: the name is ours and so is the folder (not a link someone put there).
    if (name.compare(0, name_start.size(), name_start) != 0 || name.size() != name_start.size() + 6) continue;
    std::error_code kind;
    if (!e.is_symlink(kind) && e.is_directory(kind)) RemoveScratch(e.path().string());
  }
}

}  // namespace platform
