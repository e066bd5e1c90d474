#pragma once
// Finding and ending processes by program name.
#include "process.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace host {

struct ProcessQuery {
  std::string name;
  bool same_user_only = false;
};

// The first process (in ascending id order) other than self whose program name
// (the last element of argv[0]) equals the name, skipping zombies; -1 if none.
// An empty name matches every other process, so a record that did not load
// still finds "another copy".
pid_t FindProcessIn(const std::vector<platform::ProcessInfo>& processes, const ProcessQuery& query, pid_t self,
                    uid_t self_uid);

// The same over the running system.
pid_t findProcessIDByName(const std::string& name, bool same_user_only = false);

// Sends signal 9; false when it could not be sent.
bool killProcess(pid_t pid);

}  // namespace host
