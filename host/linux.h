#pragma once
// Finding and ending processes by program name and executable.
#include "process.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace host {

using platform::FindProcessIn;
using platform::ProcessQuery;

// FindProcessIn over the running system; with exe, only a process running that executable.
pid_t findProcessIDByName(const std::string& name, bool same_user_only = false, const std::string& exe = "");

// The executable this program runs (resolved).
std::string OwnExecutable();

// Sends signal 9; false when it could not be sent.
bool killProcess(pid_t pid);

}  // namespace host
