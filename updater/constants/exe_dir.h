#pragma once
// The updater's executable directory and the lexical path rules used for
// every file beside it.
#include <string>

namespace updater {

struct DirResult {
  std::string dir;
  std::string error;  // set when the directory cannot be told
};

// Cleans a path lexically: repeated "/" collapse, "." elements go, each ".."
// removes the element before it, no trailing "/"; the root stays "/".
std::string CleanPath(const std::string& path);

// dir + "/" + name, cleaned. An empty name gives dir itself.
std::string JoinPath(const std::string& dir, const std::string& name);

// The directory of a program started as exec_path from the working directory
// cwd (cwd_error: why the working directory is unknown, "" when it is known).
DirResult ExecutableDirFrom(const std::string& exec_path, const std::string& cwd, const std::string& cwd_error);

// The directory of the running updater, from the path it was started under
// and the working directory at start (both fixed once).
DirResult getCurrentDir();

}  // namespace updater
