/*
 * Tests host::FindProcessIn against hand-built process lists, and findProcessIDByName against real
 * running processes. A match is made on the program name taken from argv, not on arguments. The
 * lookup skips the caller's pid, zombies, other users when asked, and children of the caller whose
 * command line equals the caller's own entry. When the query carries an executable path, processes
 * whose exe differs are also skipped.
 */
#include "linux.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

using platform::ProcessInfo;

namespace {
// Builds one ProcessInfo; program is taken from argv through platform::ProgramName before argv is
// moved in, and parent defaults to 1.
ProcessInfo P(pid_t pid, uid_t uid, std::vector<std::string> argv, bool zombie = false, pid_t parent = 1) {
  ProcessInfo p;
  p.pid = pid;
  p.uid = uid;
  p.program = platform::ProgramName(argv);
  p.argv = std::move(argv);
  p.zombie = zombie;
  p.parent = parent;
  return p;
}
}  // namespace

TEST(ProcessLookup, MatchesProgramNameExactlyNotAnywhereInTheLine) {
  std::vector<ProcessInfo> procs = {
      P(10, 1000, {"/opt/orvane/orvane-updater"}),           // contains "orvane"
      P(11, 1000, {"/usr/bin/grep", "orvane"}),                // argument only
      P(12, 1000, {"/usr/lib/webkit/WebKitWebProcess", "7"}),
      P(13, 1000, {"/opt/orvane/orvane", " 1"}),
  };
  // The arguments are the list, the query, the caller's pid and the caller's uid, and -1 means no
  // match. Only pid 13 has the program "orvane": 10 runs a different name and 11 has it only as an
  // argument.
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane"}, 99, 1000), 13);
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane-updater"}, 99, 1000), 10);
  EXPECT_EQ(host::FindProcessIn(procs, {"mainApp"}, 99, 1000), -1);
}

TEST(ProcessLookup, SkipsSelfZombiesAndOtherUsersWhenAsked) {
  std::vector<ProcessInfo> procs = {
      P(20, 1000, {"orvane"}),                 // ourselves
      P(21, 1000, {"orvane"}, /*zombie=*/true),
      P(22, 0, {"orvane-updater"}),
      P(23, 1000, {"orvane-updater"}),
  };
  // Pid 20 is the caller and 21 is a zombie, so nothing is found.
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane"}, 20, 1000), -1);
  // The query's second field limits matches to the caller's uid: true passes over pid 22, owned by
  // uid 0.
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane-updater", true}, 20, 1000), 23);
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane-updater", false}, 20, 1000), 22);
}

TEST(ProcessLookup, EmptyNameFindsAnyOtherProcess) {
  std::vector<ProcessInfo> procs = {P(30, 1000, {"orvane"}), P(31, 1000, {"bash"})};
  // An empty name matches any program, still excluding the caller.
  EXPECT_EQ(host::FindProcessIn(procs, {""}, 30, 1000), 31);
}

TEST(ProcessLookup, ARecordNamingAFolderFindsTheProgramByItsLastElement) {
  std::vector<ProcessInfo> procs = {P(40, 1000, {"/opt/orvane/bin/orvane", " 1"})};
  // A query naming a folder still matches by its final element, so "bin/orvane" and "orvane" both
  // find 40; that element must match in full.
  EXPECT_EQ(host::FindProcessIn(procs, {"bin/orvane"}, 99, 1000), 40);
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane"}, 99, 1000), 40);
  EXPECT_EQ(host::FindProcessIn(procs, {"bin/orvane-updater"}, 99, 1000), -1);
}

TEST(ProcessLookup, OwnForksAreNoSecondCopyButACopyStartedElsewhereIs) {
  const std::vector<std::string> line = {"/opt/orvane/orvane", " 1"};
  const ProcessInfo self = P(60, 1000, line);
  struct Case {
    const char* what;
    ProcessInfo other;
    pid_t found;
  };
  // A child of the caller is passed over only when its command line equals the caller's own entry;
  // a child running a differently named program does not match at all.
  for (const auto& c : std::vector<Case>{
           {"a fork of ours that has not started its helper", P(61, 1000, line, false, 60), -1},
           {"a copy started by someone else with the same line", P(62, 1000, line, false, 7), 62},
           {"a child of ours running the program with another line", P(63, 1000, {"/opt/orvane/orvane"}, false, 60), 63},
           {"a child of ours that started its helper", P(64, 1000, {"/usr/lib/webkit/WebKitWebProcess", "7"}, false, 60), -1},
       }) {
    EXPECT_EQ(host::FindProcessIn({self, c.other}, {"orvane"}, 60, 1000), c.found) << c.what;
  }
  // Without our own entry nothing is known to be a fork.
  EXPECT_EQ(host::FindProcessIn({P(61, 1000, line, false, 60)}, {"orvane"}, 60, 1000), 61);
}

TEST(ProcessLookup, AnExecutableNamedFindsOnlyThatProgramNotOneOfTheSameNameElsewhere) {
  ProcessInfo ours = P(70, 1000, {"/opt/orvane/orvane-updater"});
  ours.exe = "/opt/orvane/orvane-updater";
  ProcessInfo decoy = P(71, 1000, {"/home/u/decoy/orvane-updater"});
  decoy.exe = "/home/u/decoy/orvane-updater";
  ProcessInfo unreadable = P(72, 0, {"/opt/orvane/orvane-updater"});
  // With an executable path in the query, only a process whose exe equals it counts; pid 72
  // records no exe, so its matching argv is not enough.
  EXPECT_EQ(host::FindProcessIn({decoy, unreadable, ours}, {"orvane-updater", false, "/opt/orvane/orvane-updater"}, 99, 1000), 70);
  EXPECT_EQ(host::FindProcessIn({decoy, unreadable}, {"orvane-updater", false, "/opt/orvane/orvane-updater"}, 99, 1000), -1);
  // Without a path, the first name match in list order wins.
  EXPECT_EQ(host::FindProcessIn({decoy, ours}, {"orvane-updater"}, 99, 1000), 71) << "by name alone, as before";
}

TEST(ProcessLookup, ARunningDecoyInAnotherFolderIsNotTakenForTheInstallationsProgram) {
  namespace fs = std::filesystem;
  // Two copies of /bin/sleep, both named orvane-updater, run from different folders; only the one
  // under install should be found.
  const fs::path root = fs::temp_directory_path() / ("orvane-lookup-" + std::to_string(getpid()));
  std::vector<pid_t> started;
  for (const char* folder : {"install", "elsewhere"}) {
    fs::create_directories(root / folder);
    const fs::path exe = root / folder / "orvane-updater";
    fs::copy_file("/bin/sleep", exe, fs::copy_options::overwrite_existing);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      execl(exe.c_str(), exe.c_str(), "30", static_cast<char*>(nullptr));
      _exit(127);
    }
    started.push_back(pid);
  }
  // ResolvedPath gives the form that is compared with each process's exe.
  const std::string ours = platform::ResolvedPath((root / "install" / "orvane-updater").string());
  const std::string decoy = platform::ResolvedPath((root / "elsewhere" / "orvane-updater").string());
  // Both running their programs before the look: the decoy must be there to be passed over.
  auto running = [](const std::string& exe) {
    for (const auto& p : platform::ListProcesses())
      if (p.exe == exe) return true;
    return false;
  };
  // Waits up to about 2 s, in 100 polls of 20 ms, until both children have exec'd and show the
  // copied program as their exe.
  for (int i = 0; i < 100 && !(running(ours) && running(decoy)); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(running(decoy));
  pid_t found = -1;
  // Retries within the same bound in case the process listing lags.
  for (int i = 0; i < 100 && found == -1; ++i) {
    found = host::findProcessIDByName("orvane-updater", true, ours);
    if (found == -1) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(found, started[0]) << "the installation's own updater";
  for (pid_t pid : started) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  fs::remove_all(root);
}
