/*
 * Reads the process table from /proc and starts programs with posix_spawn, never through a shell.
 * ListProcesses builds a ProcessInfo for each numeric /proc entry from its cmdline, exe link, stat
 * file and owner, and FindProcessIn picks another copy of a program from such a list. Run, behind
 * RunToCompletion and RunToCompletionWithin, wires three pipes to the child, feeds its input and
 * drains both outputs in a single poll loop, then kills the child's process group at a deadline
 * and reaps it. StartDetached spawns into a new session and leaves the reaping to a detached
 * thread.
 */
#include "process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// The C runtime's environment array; it is handed to posix_spawn whenever no overrides apply.
extern char** environ;

namespace platform {
namespace {

// A /proc file that cannot be opened, for example because its process has already ended, simply
// reads as "", and the fields parsed from it fall back to their defaults.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Picks out the pid folders of /proc; an empty name is not a pid.
bool IsDigits(const char* s) {
  if (!*s) return false;
  for (; *s; ++s)
    if (*s < '0' || *s > '9') return false;
  return true;
}

// State letter from /proc/PID/stat: the field after the parenthesised name.
char StateOf(const std::string& stat) {
  // rfind is used because the name in parentheses may itself contain ')' or spaces. In "42 (a b) S
  // 1 ...", the state 'S' sits two characters past the last ')'.
  auto close = stat.rfind(')');
  if (close == std::string::npos || close + 2 >= stat.size()) return '?';
  return stat[close + 2];
}

// Parent id from /proc/PID/stat: the field after the state letter.
pid_t ParentOf(const std::string& stat) {
  auto close = stat.rfind(')');
  // The parent id starts four characters past the last ')' (space, state, space): in "42 (a) S 7
  // ...", atol reads 7. Text too short for that gives 0.
  if (close == std::string::npos || close + 4 >= stat.size()) return 0;
  return static_cast<pid_t>(std::atol(stat.c_str() + close + 4));
}

std::vector<char*> ArgvFor(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The program path also serves as argv[0]. The pointers borrow from program and args, which must
  // outlive the spawn.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// This program's environment with each NAME=value of overrides in place of the
// variable of that name. The texts live in store, which must outlive the result.
std::vector<char*> EnvironmentWith(const std::vector<std::string>& overrides, std::vector<std::string>& store) {
  store.clear();
  auto name_of = [](const std::string& e) { return e.substr(0, e.find('=')); };
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    bool replaced = false;
    // Any entry whose name an override shares is dropped, and the overrides are then appended, so
    // "PATH=/x" replaces PATH and "NEW=1" adds a variable.
    for (const auto& o : overrides) replaced = replaced || name_of(o) == name_of(entry);
    if (!replaced) store.push_back(std::move(entry));
  }
  for (const auto& o : overrides) store.push_back(o);
  std::vector<char*> envp;
  // Pointers are taken only once store is complete, because an earlier push_back could reallocate
  // and move the strings.
  for (auto& e : store) envp.push_back(e.data());
  envp.push_back(nullptr);
  return envp;
}

}  // namespace

std::vector<std::string> SplitCmdline(const std::string& raw) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : raw) {
    if (c == '\0') {
      // Each NUL ends an argument, so empty arguments are kept, while a trailing piece without a
      // NUL is kept only when it is non-empty: "a\0\0b" gives {"a", "", "b"}.
      out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string ProgramName(const std::vector<std::string>& argv) {
  if (argv.empty()) return "";
  const std::string& first = argv[0];
  auto slash = first.find_last_of('/');
  return slash == std::string::npos ? first : first.substr(slash + 1);
}

bool IsProgramNamed(const std::string& running, const std::string& recorded) {
  auto last = [](const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  };
  return last(running) == last(recorded);
}

pid_t FindProcessIn(const std::vector<ProcessInfo>& processes, const ProcessQuery& query, pid_t self,
                    uid_t self_uid) {
  // own is self's entry, needed to recognise forks that still carry its argv. If self is absent
  // from the list, no process counts as a fork.
  const ProcessInfo* own = nullptr;
  for (const auto& p : processes)
    if (p.pid == self) own = &p;
  auto own_fork = [&](const ProcessInfo& p) { return own && p.parent == self && p.argv == own->argv; };
  for (const auto& p : processes) {
    if (p.pid == self || p.zombie || own_fork(p)) continue;
    if (query.same_user_only && p.uid != self_uid) continue;
    if (!query.exe.empty() && p.exe != query.exe) continue;
    // With a list sorted by pid, as ListProcesses returns it, the first match is the lowest id.
    // The exe filter compares whole paths, and ExeOf strips " (deleted)", so a program whose file
    // was replaced still matches its path.
    if (query.name.empty() || IsProgramNamed(p.program, query.name)) return p.pid;
  }
  return -1;
}

namespace {
// The target of a /proc/PID/exe link; a program whose file was replaced (an update) still names its path.
std::string ExeOf(const std::string& link) {
  char buf[4096];
  ssize_t n = readlink(link.c_str(), buf, sizeof buf - 1);
  if (n <= 0) return "";
  std::string path(buf, static_cast<size_t>(n));
  const std::string deleted = " (deleted)";
  // The suffix is cut only when something comes before it.
  if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
    path.resize(path.size() - deleted.size());
  return path;
}
}  // namespace

std::string ResolvedPath(const std::string& path) {
  // With a null buffer, realpath allocates the result with malloc, hence the free below.
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return "";
  std::string out = real;
  free(real);
  return out;
}

std::vector<ProcessInfo> ListProcesses(const std::string& proc_root) {
  std::vector<ProcessInfo> out;
  DIR* dir = opendir(proc_root.c_str());
  if (!dir) return out;
  while (dirent* entry = readdir(dir)) {
    if (!IsDigits(entry->d_name)) continue;
    std::string base = proc_root + "/" + entry->d_name;
    struct stat st {};
    // The pid folder's owner gives the process's uid; a process that ended after readdir fails
    // this stat and is skipped.
    if (stat(base.c_str(), &st) != 0) continue;
    ProcessInfo info;
    info.pid = static_cast<pid_t>(std::stol(entry->d_name));
    info.uid = st.st_uid;
    info.argv = SplitCmdline(ReadAll(base + "/cmdline"));
    info.program = ProgramName(info.argv);
    info.exe = ExeOf(base + "/exe");
    const std::string stat = ReadAll(base + "/stat");
    info.zombie = StateOf(stat) == 'Z';
    info.parent = ParentOf(stat);
    out.push_back(std::move(info));
  }
  closedir(dir);
  // readdir returns entries in no set order, so sorting is what makes "first" mean the lowest pid.
  std::sort(out.begin(), out.end(), [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
  return out;
}

bool SendSignal(pid_t pid, int sig) { return kill(pid, sig) == 0; }

namespace {

// Blocks SIGPIPE on this thread while feeding a child that may close its
// input early, and swallows one raised meanwhile, so the write fails with
// EPIPE instead of ending the whole program.
class PipeSignalGuard {
 public:
  PipeSignalGuard() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~PipeSignalGuard() {
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE raised while blocked stays pending. It is consumed here with a zero-timeout wait
    // so that restoring the mask does not deliver it. When the caller already had SIGPIPE blocked,
    // the pending signal is left for the caller.
    if (sigismember(&pending, SIGPIPE) && !sigismember(&old_, SIGPIPE)) {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, SIGPIPE);
      timespec zero{0, 0};
      sigtimedwait(&set, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }

 private:
  sigset_t old_;
};

RunResult Run(const std::string& program, const std::vector<std::string>& args, const std::string& input,
              std::optional<std::chrono::milliseconds> limit, const std::vector<std::string>& env_overrides = {}) {
  RunResult result;
  PipeSignalGuard pipe_guard;
  // Without a limit the deadline is never read: every check on it sits behind limit.
  const auto deadline = std::chrono::steady_clock::now() + limit.value_or(std::chrono::milliseconds(0));
  int in_pipe[2], out_pipe[2], err_pipe[2];
  // O_CLOEXEC keeps every pipe end out of the child's program; the dup2 actions below give the
  // child its own copies on 0, 1 and 2.
  if (pipe2(in_pipe, O_CLOEXEC) || pipe2(out_pipe, O_CLOEXEC) || pipe2(err_pipe, O_CLOEXEC)) {
    result.start_error = std::strerror(errno);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  // With a time limit the child leads a process group of its own, so that a
  // kill reaches whatever it started too.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  if (limit) {
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means the child's own pid, so kill(-pid) reaches the child and everything it
    // started.
    posix_spawnattr_setpgroup(&attr, 0);
  }
  auto argv = ArgvFor(program, args);
  std::vector<std::string> env_store;
  // Without overrides envp stays empty and the spawn takes environ as is; env_store owns the
  // override texts through the spawn.
  auto envp = env_overrides.empty() ? std::vector<char*>{} : EnvironmentWith(env_overrides, env_store);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.empty() ? environ : envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes the child's ends at once. Without this, the output pipes would never report
  // end of file after the child exits.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (rc != 0) {
    result.start_error = std::strerror(rc);
    close(in_pipe[1]);
    close(out_pipe[0]);
    close(err_pipe[0]);
    return result;
  }
  // Feed stdin and drain both outputs together so that no pipe fills up.
  size_t written = 0;
  int in_fd = in_pipe[1];
  // Empty input closes stdin at once so the child sees end of file. Otherwise the write end is
  // made non-blocking so that a full pipe cannot stall the loop.
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  } else {
    fcntl(in_fd, F_SETFL, O_NONBLOCK);
  }
  int out_fd = out_pipe[0], err_fd = err_pipe[0];
  char buf[65536];
  // Each pass polls only the ends still open. The loop ends when all three are closed, when the
  // deadline passes, or when poll fails with something other than EINTR.
  while (out_fd >= 0 || err_fd >= 0 || in_fd >= 0) {
    pollfd fds[3];
    int n = 0;
    if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
    if (out_fd >= 0) fds[n++] = {out_fd, POLLIN, 0};
    if (err_fd >= 0) fds[n++] = {err_fd, POLLIN, 0};
    int wait_ms = -1;
    if (limit) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        kill(-pid, SIGKILL);
        result.timed_out = true;
        break;
      }
      // poll waits until the deadline, capped at one hour (3,600,000 ms): with 2500 ms left it
      // waits 2500 ms.
      wait_ms = static_cast<int>(std::min<long long>(left.count(), 1000 * 60 * 60));
    }
    int ready = poll(fds, n, wait_ms);
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // A timeout goes back to the top, where the deadline check kills the group.
    if (ready == 0) continue;
    for (int i = 0; i < n; ++i) {
      if (!fds[i].revents) continue;
      int fd = fds[i].fd;
      if (fd == in_fd) {
        ssize_t w = write(in_fd, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<size_t>(w);
        // Any error other than EAGAIN, such as EPIPE from a child that closed its input, counts
        // the input as delivered, so its end is closed and no longer polled.
        if (w < 0 && errno != EAGAIN) written = input.size();
        if (written >= input.size()) {
          close(in_fd);
          in_fd = -1;
        }
      } else {
        ssize_t r = read(fd, buf, sizeof buf);
        if (r > 0) {
          (fd == out_fd ? result.out : result.err).append(buf, static_cast<size_t>(r));
        } else if (r == 0 || errno != EINTR) {
          close(fd);
          (fd == out_fd ? out_fd : err_fd) = -1;
        }
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
  if (out_fd >= 0) close(out_fd);
  if (err_fd >= 0) close(err_fd);
  int status = 0;
  // With a limit, reaping polls with WNOHANG every 5 ms so the deadline still applies after the
  // outputs close. A child that exits returns here with its code; one ended by a signal gets -1.
  if (limit && !result.timed_out) {
    // Both outputs closed; the program may still linger without them.
    while (true) {
      pid_t w = waitpid(pid, &status, WNOHANG);
      if (w == pid || (w < 0 && errno != EINTR)) break;
      if (std::chrono::steady_clock::now() >= deadline) {
        kill(-pid, SIGKILL);
        result.timed_out = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!result.timed_out) {
      result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return result;
    }
  }
  // Without a limit, or after a kill, this blocking wait reaps the child, retrying on EINTR. A
  // timed-out run always reports -1.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exit_status = (WIFEXITED(status) && !result.timed_out) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace

RunResult RunToCompletion(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input) {
  // Without a limit the child stays in our process group, since no kill of a group is ever needed.
  return Run(program, args, input, std::nullopt);
}

RunResult RunToCompletionWithin(const std::string& program, const std::vector<std::string>& args,
                                const std::string& input, std::chrono::milliseconds limit,
                                const std::vector<std::string>& env_overrides) {
  return Run(program, args, input, limit, env_overrides);
}

std::optional<std::string> StartDetached(const std::string& program, const std::vector<std::string>& args,
                                         bool quiet) {
  // The program runs in a session of its own; a detached thread reaps it when
  // it ends so that no zombie stays behind while we run on.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    // These are opened in the child before exec, replacing descriptors 0 to 2; without quiet the
    // child inherits ours.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  auto argv = ArgvFor(program, args);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return std::string(std::strerror(rc));
  // The thread waits only on this pid, so no other child of ours gets reaped by it.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return std::nullopt;
}

}  // namespace platform
