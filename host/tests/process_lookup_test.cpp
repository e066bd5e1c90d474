#include "linux.h"

#include <gtest/gtest.h>

using platform::ProcessInfo;

namespace {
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
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane"}, 20, 1000), -1);
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane-updater", true}, 20, 1000), 23);
  EXPECT_EQ(host::FindProcessIn(procs, {"orvane-updater", false}, 20, 1000), 22);
}

TEST(ProcessLookup, EmptyNameFindsAnyOtherProcess) {
  std::vector<ProcessInfo> procs = {P(30, 1000, {"orvane"}), P(31, 1000, {"bash"})};
  EXPECT_EQ(host::FindProcessIn(procs, {""}, 30, 1000), 31);
}

TEST(ProcessLookup, ARecordNamingAFolderFindsTheProgramByItsLastElement) {
  std::vector<ProcessInfo> procs = {P(40, 1000, {"/opt/orvane/bin/orvane", " 1"})};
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
