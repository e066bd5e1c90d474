#include "linux.h"

#include <signal.h>
#include <unistd.h>

namespace host {

pid_t findProcessIDByName(const std::string& name, bool same_user_only) {
  return FindProcessIn(platform::ListProcesses(), {name, same_user_only}, getpid(), getuid());
}

bool killProcess(pid_t pid) { return platform::SendSignal(pid, SIGKILL); }

}  // namespace host
