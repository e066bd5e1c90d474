#pragma once
// Ends this program's child processes (the web view's content and network
// processes) when the program ends, however it ends: kill -9 included, when
// no code of ours runs any more.
#include <sys/types.h>

#include <vector>

#include "process.h"

namespace platform {

// Every process below root (children, their children, ...) in the listing, in ascending pid order.
std::vector<pid_t> DescendantsOf(const std::vector<ProcessInfo>& processes, pid_t root);

// Forks a small watchdog, before any thread is started. It follows the web
// view's processes and the PDF converter below this one and, once this process
// is gone (the end of a pipe only this process holds), kills those still
// running and removes this process's scratch folders (scratch.h). Returns false when it could
// not be started; the program runs on without it.
bool WatchChildrenPastExit();

}  // namespace platform
