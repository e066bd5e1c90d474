#include "process.h"

#include <gtest/gtest.h>
#include <unistd.h>

TEST(Process, CmdlineAndProgramName) {
  std::string raw("/opt/app/orvane-updater\0 1\0", 27);
  auto argv = platform::SplitCmdline(raw);
  ASSERT_EQ(argv.size(), 2u);
  EXPECT_EQ(argv[1], " 1");
  EXPECT_EQ(platform::ProgramName(argv), "orvane-updater");
  EXPECT_EQ(platform::ProgramName({"orvane"}), "orvane");
  EXPECT_EQ(platform::ProgramName({}), "");
}

TEST(Process, ListsOurselves) {
  auto all = platform::ListProcesses();
  bool found = false;
  for (const auto& p : all)
    if (p.pid == getpid()) {
      found = true;
      EXPECT_EQ(p.program, "platform_tests");
      EXPECT_EQ(p.uid, getuid());
      EXPECT_FALSE(p.zombie);
    }
  EXPECT_TRUE(found);
}

TEST(Process, RunToCompletionPassesLargeInputAndCollectsOutput) {
  std::string input(3 * 1024 * 1024, 'x');  // bigger than any pipe buffer
  auto r = platform::RunToCompletion("/bin/cat", {}, input);
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.out.size(), input.size());
  auto err = platform::RunToCompletion("/bin/sh", {"-c", "echo oops >&2; exit 3"}, "");
  EXPECT_EQ(err.exit_status, 3);
  EXPECT_EQ(err.err, "oops\n");
  auto missing = platform::RunToCompletion("/nonexistent/program", {}, "");
  EXPECT_FALSE(missing.start_error.empty());
}

TEST(Process, StartDetachedReportsAProgramThatCannotStart) {
  EXPECT_FALSE(platform::StartDetached("/bin/true", {}).has_value());
  EXPECT_TRUE(platform::StartDetached("/nonexistent/program", {}).has_value());
}
