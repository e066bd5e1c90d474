#include "linux.h"

#include <signal.h>
#include <unistd.h>

namespace host {

pid_t FindProcessIn(const std::vector<platform::ProcessInfo>& processes, const ProcessQuery& query, pid_t self,
                    uid_t self_uid) {
  for (const auto& p : processes) {
    if (p.pid == self || p.zombie) continue;
    if (query.same_user_only && p.uid != self_uid) continue;
    if (query.name.empty() || p.program == query.name) return p.pid;
  }
  return -1;
}

pid_t findProcessIDByName(const std::string& name, bool same_user_only) {
  return FindProcessIn(platform::ListProcesses(), {name, same_user_only}, getpid(), getuid());
}

bool killProcess(pid_t pid) { return platform::SendSignal(pid, SIGKILL); }

}  // namespace host
