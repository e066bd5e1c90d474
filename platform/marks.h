#pragma once
// Start-up marks for the benchmark. With ORVANE_STARTUP_MARKS=1 in the
// environment each mark is one line "mark <name>" on standard output; the
// reader times the lines as they come, on its own clock, so the marks need no
// shared clock with it.
#include <string>

namespace platform {

bool StartupMarksOn();
void StartupMark(const std::string& name);

}  // namespace platform
