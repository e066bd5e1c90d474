#include "process_lookup.h"

#include "process.h"

#include <unistd.h>

namespace updater {

LookupResult findProcessIDByName(const std::string& name, const std::string& proc_root) {
  if (name.empty()) return {-1, ""};
  return {platform::FindProcessIn(platform::ListProcesses(proc_root), {name, false}, getpid(), getuid()), ""};
}

}  // namespace updater
