/*
 * Checks the process helpers. It covers splitting a NUL-separated command line, listing running
 * processes, and telling a bare fork apart from a second copy of the program. It also covers
 * running a child to completion (large input, separate stdout and stderr, a program that cannot
 * start, a time limit) and starting one detached. Several tests depend on the child and parent
 * sharing pipes, so the order of closing their ends matters.
 */
#include "process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

TEST(Process, CmdlineAndProgramName) {
  // The explicit length of 27 keeps the embedded NULs: 23 bytes of path, a NUL, " 1", and a
  // trailing NUL.
  std::string raw("/opt/app/orvane-updater\0 1\0", 27);
  auto argv = platform::SplitCmdline(raw);
  // The trailing NUL ends the last argument and does not add an empty third one.
  ASSERT_EQ(argv.size(), 2u);
  // The leading space of an argument is kept as it is.
  EXPECT_EQ(argv[1], " 1");
  EXPECT_EQ(platform::ProgramName(argv), "orvane-updater");
  EXPECT_EQ(platform::ProgramName({"orvane"}), "orvane");
  // An empty argument list gives an empty program name.
  EXPECT_EQ(platform::ProgramName({}), "");
}

TEST(Process, ListsOurselves) {
  auto all = platform::ListProcesses();
  bool found = false;
  for (const auto& p : all)
    if (p.pid == getpid()) {
      found = true;
      // The program name is the base name of this test binary.
      EXPECT_EQ(p.program, "platform_tests");
      EXPECT_EQ(p.uid, getuid());
      EXPECT_FALSE(p.zombie);
    }
  EXPECT_TRUE(found);
}

TEST(Process, AForkThatHasNotStartedItsProgramIsNoSecondCopy) {
  // The child stays a bare fork (no exec) until the pipe closes.
  int gate[2];
  // The child's only way to end is a read on this pipe, which returns when every write end is
  // closed.
  ASSERT_EQ(pipe(gate), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char c;
    // The child must close its own copy of the write end, or its read would never see end-of-file.
    close(gate[1]);
    (void)!read(gate[0], &c, 1);
    _exit(0);
  }
  close(gate[0]);
  // Only this process and its child: other test processes may run beside us.
  auto all = platform::ListProcesses();
  std::vector<platform::ProcessInfo> pair;
  std::copy_if(all.begin(), all.end(), std::back_inserter(pair),
               [&](const platform::ProcessInfo& p) { return p.pid == getpid() || p.pid == child; });
  // Closing the last write end lets the child's read return 0, so it exits and can be reaped.
  close(gate[1]);
  waitpid(child, nullptr, 0);
  ASSERT_EQ(pair.size(), 2u);
  // Without an exec, the child still has the parent's argv.
  EXPECT_EQ(pair[0].argv, pair[1].argv);
  const auto& forked = pair[0].pid == child ? pair[0] : pair[1];
  EXPECT_EQ(forked.parent, getpid());
  // From the parent's point of view, its own unstarted child does not count as another running
  // copy.
  EXPECT_EQ(platform::FindProcessIn(pair, {"platform_tests"}, getpid(), getuid()), -1);
  // An empty name matches no process.
  EXPECT_EQ(platform::FindProcessIn(pair, {""}, getpid(), getuid()), -1);
  // Seen from the child, the parent is another copy.
  EXPECT_EQ(platform::FindProcessIn(pair, {"platform_tests"}, child, getuid()), getpid());
}

TEST(Process, RunToCompletionPassesLargeInputAndCollectsOutput) {
  // At 3 MiB, the input can only get through if it is written while the output is being read;
  // otherwise both sides would block.
  std::string input(3 * 1024 * 1024, 'x');  // bigger than any pipe buffer
  auto r = platform::RunToCompletion("/bin/cat", {}, input);
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out.size(), input.size());
  // stderr is collected apart from stdout, and the shell's exit code is passed through.
  auto err = platform::RunToCompletion("/bin/sh", {"-c", "echo oops >&2; exit 3"}, "");
  EXPECT_EQ(err.exit_status, 3);
  EXPECT_EQ(err.err, "oops\n");
  auto missing = platform::RunToCompletion("/nonexistent/program", {}, "");
  // A program that cannot be executed is reported through start_error rather than through an exit
  // status.
  EXPECT_FALSE(missing.start_error.empty());
}

TEST(Process, StartDetachedReportsAProgramThatCannotStart) {
  // StartDetached returns a value only when there is an error.
  EXPECT_FALSE(platform::StartDetached("/bin/true", {}).has_value());
  EXPECT_TRUE(platform::StartDetached("/nonexistent/program", {}).has_value());
}

TEST(Process, RunToCompletionWithinKillsAProgramPastItsLimit) {
  // The shell's child keeps the pipes open; the whole group must go.
  auto r = platform::RunToCompletionWithin("/bin/sh", {"-c", "sleep 30; echo late"}, "",
                                           std::chrono::milliseconds(200));
  // The 200 ms limit ends the run long before the 30 s sleep, so the echo never runs.
  EXPECT_TRUE(r.timed_out);
  // A program that was killed for its time limit reports -1 as its exit status.
  EXPECT_EQ(r.exit_status, -1);
  EXPECT_EQ(r.out, "");
  auto quick = platform::RunToCompletionWithin("/bin/sh", {"-c", "cat; echo done >&2"}, "in",
                                               std::chrono::seconds(30));
  EXPECT_FALSE(quick.timed_out);
  EXPECT_EQ(quick.exit_status, 0);
  // cat echoes the input "in" back on stdout, and the shell then writes to stderr.
  EXPECT_EQ(quick.out, "in");
  EXPECT_EQ(quick.err, "done\n");
}

TEST(Process, AProgramThatIgnoresItsInputDoesNotEndUs) {
  // Writing into a pipe nobody reads raises SIGPIPE; it must only fail the write.
  std::string input(4 * 1024 * 1024, 'x');
  // The shell exits without reading its 4 MiB input, so the rest of the write hits a pipe with no
  // reader.
  auto r = platform::RunToCompletion("/bin/sh", {"-c", "exit 4"}, input);
  EXPECT_EQ(r.exit_status, 4);
  auto w = platform::RunToCompletionWithin("/bin/sh", {"-c", "exit 5"}, input, std::chrono::seconds(30));
  EXPECT_EQ(w.exit_status, 5);
}
