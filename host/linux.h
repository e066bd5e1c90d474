#pragma once
// Finding and ending processes by program name.
#include "process.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace host {

using platform::FindProcessIn;
using platform::ProcessQuery;

// FindProcessIn over the running system.
pid_t findProcessIDByName(const std::string& name, bool same_user_only = false);

// Sends signal 9; false when it could not be sent.
bool killProcess(pid_t pid);

}  // namespace host
