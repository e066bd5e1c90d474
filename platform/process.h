#pragma once
// Process services: the running processes, signals, and starting programs
// without a command shell.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProcessInfo {
  pid_t pid = 0;
  uid_t uid = 0;
  std::string program;  // last element of argv[0] as started
  // The executable it runs (/proc/PID/exe, without " (deleted)"); "" when it cannot be read (another user's).
  std::string exe;
  std::vector<std::string> argv;
  bool zombie = false;
  pid_t parent = 0;
};

// Every process readable under /proc, in ascending pid order.
std::vector<ProcessInfo> ListProcesses(const std::string& proc_root = "/proc");

// Parses the NUL-separated bytes of /proc/PID/cmdline.
std::vector<std::string> SplitCmdline(const std::string& raw);

// The last path element of argv[0] ("" for none).
std::string ProgramName(const std::vector<std::string>& argv);

// Whether a running program (named by the last element of its argv[0]) is the
// one a record names. Only last path elements are compared: a release may keep
// the program in a folder ("bin/orvane") and it is still "orvane" when it runs.
bool IsProgramNamed(const std::string& running, const std::string& recorded);

struct ProcessQuery {
  std::string name;
  bool same_user_only = false;
  // When set, only a process running this executable (a resolved path) is the one named:
  // a program of the same name from another folder is someone else's.
  std::string exe;
};

// The resolved path of a file ("" when it does not resolve), as /proc shows an executable.
std::string ResolvedPath(const std::string& path);

// The first process (in ascending id order) other than self whose program is
// the one named (IsProgramNamed), skipping zombies and self's own forks; -1 if
// none. An empty name matches every other process, so a record that did not
// load still finds "another copy".
// A fork is a child of self that still carries self's command line: the web
// view starts its helper processes by forking, and until the child starts its
// program it looks exactly like a second copy of ours.
pid_t FindProcessIn(const std::vector<ProcessInfo>& processes, const ProcessQuery& query, pid_t self,
                    uid_t self_uid);

// Sends signal number sig; false when it could not be sent.
bool SendSignal(pid_t pid, int sig);

struct RunResult {
  int exit_status = -1;  // -1: could not start or was killed
  std::string out;
  std::string err;
  std::string start_error;  // set when the program could not be started
  bool timed_out = false;   // killed because it outlived its time limit
};

// Runs a program to completion with input on its standard input and both
// outputs collected.
RunResult RunToCompletion(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input);

// The same with a time limit: a program still running after limit is killed
// with its process group and reaped, and the result has timed_out set.
// env_overrides ("NAME=value") replace or add variables of its environment.
RunResult RunToCompletionWithin(const std::string& program, const std::vector<std::string>& args,
                                const std::string& input, std::chrono::milliseconds limit,
                                const std::vector<std::string>& env_overrides = {});

// Starts a program with arguments and does not wait for it. Returns an error
// text, or nothing when it started. With quiet, its standard input, output and
// error are the null device (nothing it writes can block it or pile up).
std::optional<std::string> StartDetached(const std::string& program, const std::vector<std::string>& args,
                                         bool quiet = false);

}  // namespace platform
