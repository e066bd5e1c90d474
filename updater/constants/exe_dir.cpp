/*
 * Finds the directory the updater was started from by joining a relative start path onto the
 * working directory recorded once at start. It also supplies the lexical cleaning and joining used
 * for paths beside it.
 */
#include "exe_dir.h"

#include "paths.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace updater {

std::string CleanPath(const std::string& path) {
  if (path.empty()) return ".";
  const bool rooted = path[0] == '/';
  std::vector<std::string> parts;
  size_t i = 0;
  // The loop runs to i == size so that the last element is taken; a trailing "/" yields an empty
  // part, which is skipped. Example: "/a/./b/../c//" becomes "/a/c".
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    if (part.empty() || part == ".") {
      // nothing
    } else if (part == "..") {
      // A ".." with nothing to remove is kept only on relative paths, so "../x" stays as it is and
      // "/../x" becomes "/x".
      if (!parts.empty() && parts.back() != "..") parts.pop_back();
      else if (!rooted) parts.push_back("..");
    } else {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out = rooted ? "/" : "";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k) out += "/";
    out += parts[k];
  }
  if (out.empty()) return ".";
  return out;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (name.empty()) return CleanPath(dir);
  return CleanPath(dir + "/" + name);
}

DirResult ExecutableDirFrom(const std::string& exec_path, const std::string& cwd, const std::string& cwd_error) {
  if (exec_path.empty()) return {"", "cannot find executable path"};
  std::string path = exec_path;
  if (path[0] != '/') {
    if (!cwd_error.empty()) return {"", cwd_error};
    // Example: "./bin/upd" with cwd "/home/u" becomes "/home/u/bin/upd", which gives
    // "/home/u/bin".
    if (path.size() > 2 && path.compare(0, 2, "./") == 0) path = path.substr(2);
    path = cwd + "/" + path;
  }
  auto slash = path.find_last_of('/');
  // The path now starts with "/", so a slash is always found. A slash at 0 keeps the root, so
  // "/upd" gives "/".
  return {CleanPath(path.substr(0, slash == 0 ? 1 : slash)), ""};
}

namespace {

struct StartValues {
  std::string exec_path = platform::ExecutablePathAsStarted();
  std::string cwd;
  std::string cwd_error;
  StartValues() {
    std::vector<char> buf(4096);
    // When getcwd fails, for example on a working directory longer than the buffer, the reason is
    // kept in cwd_error.
    if (getcwd(buf.data(), buf.size())) cwd = buf.data();
    else cwd_error = std::string("getwd: ") + std::strerror(errno);
  }
};

// Taken when the program starts, before anything could change directory.
const StartValues g_start;

}  // namespace

DirResult getCurrentDir() { return ExecutableDirFrom(g_start.exec_path, g_start.cwd, g_start.cwd_error); }

}  // namespace updater
