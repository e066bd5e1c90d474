#include "marks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {

bool StartupMarksOn() {
  static const bool on = [] {
    const char* v = std::getenv("ORVANE_STARTUP_MARKS");
    return v && std::strcmp(v, "1") == 0;
  }();
  return on;
}

void StartupMark(const std::string& name) {
  if (!StartupMarksOn()) return;
  // Marks come from the main loop and the start-up thread: one whole line at a time.
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  std::printf("mark %s\n", name.c_str());
  std::fflush(stdout);
}

}  // namespace platform
