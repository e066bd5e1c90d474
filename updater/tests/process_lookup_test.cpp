#include "process_lookup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

using updater::findProcessIDByName;
using updater::ReadPIDs;

TEST(ProcessLookup, ReadsPgrepOutput) {
  struct Case {
    const char* out;
    int64_t pid;
    const char* error_start;
  };
  const Case cases[] = {
      {"", -1, ""},
      {" \n \n", -1, ""},
      {"42\n", -1, "unexpected output format: 42\n"},
      {"42\n77\n", 77, ""},
      {"77\n88\n", 77, ""},
      {"77x\n", 77, ""},
      {"warning\n77\n", -1, "error parsing PID: "},
      {"77\nwarning\n", 77, ""},
      {"99999999999999999999\n", -1, "error parsing PID: "},
  };
  for (const auto& c : cases) {
    auto r = ReadPIDs(c.out, 42);
    EXPECT_EQ(r.pid, c.pid) << c.out;
    EXPECT_EQ(r.error.rfind(c.error_start, 0), 0u) << c.out << ": " << r.error;
    if (!*c.error_start) {
      EXPECT_EQ(r.error, "");
    }
  }
}

TEST(ProcessLookup, FindsOnlyAProcessOfExactlyThatName) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/updater-pl-XXXXXX";
  fs::path dir = mkdtemp(tmpl);
  std::string name = "upd" + std::to_string(getpid() % 100000) + "x";
  fs::copy_file("/bin/sleep", dir / name);
  std::string program = (dir / name).string();
  char arg[] = "30";
  char* argv[] = {program.data(), arg, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
  usleep(200000);
  auto found = findProcessIDByName(name);
  EXPECT_EQ(found.pid, pid) << found.error;
  auto part = findProcessIDByName(name.substr(0, name.size() - 1));
  EXPECT_EQ(part.pid, -1);
  EXPECT_EQ(part.error.rfind("error executing command: exit status 1, output: ", 0), 0u) << part.error;
  auto missing = findProcessIDByName(name, "/nonexistent/pgrep");
  EXPECT_EQ(missing.pid, -1);
  EXPECT_EQ(missing.error.rfind("error executing command: ", 0), 0u);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  fs::remove_all(dir);
}
