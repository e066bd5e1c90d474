#include "child_watch.h"

#include "scratch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace platform {

std::vector<pid_t> DescendantsOf(const std::vector<ProcessInfo>& processes, pid_t root) {
  std::set<pid_t> below{root};
  // Parents may have higher ids than their children (ids wrap): repeat until nothing is added.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& p : processes)
      if (!p.zombie && below.count(p.parent) && below.insert(p.pid).second) grew = true;
  }
  below.erase(root);
  return {below.begin(), below.end()};
}

namespace {

// Field 22 of /proc/PID/stat: when the process started, so a reused id is never taken for it.
std::string StartTimeOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return "";
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && rest >> field; ++i)
    if (i == 22) return field;
  return "";
}

// Only the web view's own processes and the PDF converter are ended: a browser
// that a help link started is the user's, whatever started it.
bool IsOursToEnd(const ProcessInfo& p) { return p.program.rfind("WebKit", 0) == 0 || p.program == "wkhtmltopdf"; }

[[noreturn]] void Watch(pid_t watched, int gone_fd, const std::string& scratch_prefix) {
  prctl(PR_SET_NAME, "orvane-watch", 0, 0, 0);
  // Hold none of the program's files: a reader waiting for the end of its output must not wait for us.
  int null = open("/dev/null", O_RDWR);
  for (int fd = 0; fd <= 2; ++fd) dup2(null, fd);
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != gone_fd) close(fd);
  signal(SIGTERM, SIG_IGN);
  signal(SIGINT, SIG_IGN);
  signal(SIGHUP, SIG_IGN);
  std::map<pid_t, std::string> known;  // web view process -> its start time
  for (;;) {
    auto all = ListProcesses();
    std::set<pid_t> below;
    for (pid_t pid : DescendantsOf(all, watched)) below.insert(pid);
    for (const auto& p : all)
      if (below.count(p.pid) && IsOursToEnd(p) && !known.count(p.pid)) known[p.pid] = StartTimeOf(p.pid);
    for (auto it = known.begin(); it != known.end();)
      it = StartTimeOf(it->first) == it->second ? std::next(it) : known.erase(it);
    pollfd p{gone_fd, POLLIN, 0};
    if (poll(&p, 1, 300) > 0) break;  // readable means closed: the program is gone
  }
  for (const auto& [pid, start] : known) {
    if (start.empty() || StartTimeOf(pid) != start) continue;
    // A converter leads a group of its own: whatever it started goes with it.
    if (getpgid(pid) == pid) kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
  }
  // What the converter was given (the whole return) must not outlive the program either.
  RemoveScratchesOf(scratch_prefix);
  _exit(0);
}

}  // namespace

bool WatchChildrenPastExit() {
  int fds[2];
  // Close-on-exec: the programs we start must not keep the pipe open for us.
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t self = getpid();
  const std::string scratch_prefix = ScratchPrefix(self);
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[1]);
    Watch(self, fds[0], scratch_prefix);
  }
  close(fds[0]);
  // fds[1] stays open for the program's life; the kernel closes it however the program ends.
  return true;
}

}  // namespace platform
