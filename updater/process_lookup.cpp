/*
 * Looks for another process running a named program among those listed under proc_root, passing
 * this process's own ID to the filter. The error is always empty here, and an empty name or path
 * yields -1 without reading the list.
 */
#include "process_lookup.h"

#include "process.h"

#include <unistd.h>

#include <filesystem>

namespace updater {

LookupResult findProcessIDByName(const std::string& name, const std::string& proc_root) {
  if (name.empty()) return {-1, ""};
  return {platform::FindProcessIn(platform::ListProcesses(proc_root), {name, false, ""}, getpid(), getuid()), ""};
}

LookupResult findProcessOfExecutable(const std::string& name, const std::string& path, const std::string& proc_root) {
  if (name.empty() || path.empty()) return {-1, ""};
  std::string exe = platform::ResolvedPath(path);
  // When the path cannot be resolved, its absolute, lexically normalised form is compared instead.
  if (exe.empty()) exe = std::filesystem::absolute(path).lexically_normal().string();
  return {platform::FindProcessIn(platform::ListProcesses(proc_root), {name, false, exe}, getpid(), getuid()), ""};
}

}  // namespace updater
