/*
 * Binds the process helpers to the running system: this process's ID and user, /proc/self/exe, and
 * SIGKILL.
 */
#include "linux.h"

#include <signal.h>
#include <unistd.h>

namespace host {

pid_t findProcessIDByName(const std::string& name, bool same_user_only, const std::string& exe) {
  return FindProcessIn(platform::ListProcesses(), {name, same_user_only, exe}, getpid(), getuid());
}

std::string OwnExecutable() { return platform::ResolvedPath("/proc/self/exe"); }

bool killProcess(pid_t pid) { return platform::SendSignal(pid, SIGKILL); }

}  // namespace host
