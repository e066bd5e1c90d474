/*
 * Starts real processes from copies of /bin/sleep under unique names and looks them up.
 * findProcessIDByName must match a whole program name, even one longer than the kernel's short
 * name. findProcessOfExecutable must tell apart two processes of one name by the folder they run
 * from. Each Sleeper owns its folder and process and removes both when it goes out of scope.
 */
#include "process_lookup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

using updater::findProcessIDByName;

namespace {
namespace fs = std::filesystem;

// A copy of sleep under a name of our own, running until the end of the test.
struct Sleeper {
  fs::path dir;
  pid_t pid = 0;
  explicit Sleeper(const std::string& relative) {
    char tmpl[] = "/tmp/updater-pl-XXXXXX";
    // Each Sleeper gets a fresh folder, so two Sleepers of one name differ only by folder.
    dir = mkdtemp(tmpl);
    fs::create_directories((dir / relative).parent_path());
    fs::copy_file("/bin/sleep", dir / relative);
    std::string program = (dir / relative).string();
    char arg[] = "30";
    char* argv[] = {program.data(), arg, nullptr};
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    // Gives the process 200 ms to start before any lookup runs.
    usleep(200000);
  }
  ~Sleeper() {
    // waitpid reaps the killed child so no zombie stays behind.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    fs::remove_all(dir);
  }
};
}  // namespace

TEST(ProcessLookup, FindsOnlyAProcessOfExactlyThatName) {
  // The pid modulo 100000 keeps the name short and distinct between concurrent runs.
  std::string name = "upd" + std::to_string(getpid() % 100000) + "x";
  Sleeper s(name);
  auto found = findProcessIDByName(name);
  EXPECT_EQ(found.pid, s.pid) << found.error;
  // One character short, or one extra in front, must not match: matching is on the whole name.
  EXPECT_EQ(findProcessIDByName(name.substr(0, name.size() - 1)).pid, -1);
  EXPECT_EQ(findProcessIDByName("x" + name).pid, -1);
  EXPECT_EQ(findProcessIDByName("").pid, -1);
}

TEST(ProcessLookup, AProgramInAFolderWithALongNameIsFound) {
  // Longer than the 15 characters the kernel keeps as a process's short name.
  std::string name = "orvane-preparer-" + std::to_string(getpid() % 100000);
  Sleeper s("bin/" + name);
  EXPECT_EQ(findProcessIDByName("bin/" + name).pid, s.pid);
  EXPECT_EQ(findProcessIDByName(name).pid, s.pid);
  // The 15-character truncation must not match, so the lookup does not rely on the kernel's short
  // name.
  EXPECT_EQ(findProcessIDByName(name.substr(0, 15)).pid, -1);
}

TEST(ProcessLookup, ByExecutableOnlyTheProgramOfThatFolderCounts) {
  std::string name = "orvane-inst-" + std::to_string(getpid() % 100000);
  Sleeper ours(name);
  Sleeper elsewhere(name);
  EXPECT_EQ(updater::findProcessOfExecutable(name, (ours.dir / name).string()).pid, ours.pid);
  EXPECT_EQ(updater::findProcessOfExecutable(name, (elsewhere.dir / name).string()).pid, elsewhere.pid);
  // A path written with a detour names the same file.
  EXPECT_EQ(updater::findProcessOfExecutable(name, (ours.dir / "." / name).string()).pid, ours.pid);
  // A path in the right folder that names a file no process runs gives -1.
  EXPECT_EQ(updater::findProcessOfExecutable(name, (ours.dir / "other").string()).pid, -1) << "no program runs there";
  EXPECT_EQ(updater::findProcessOfExecutable("", (ours.dir / name).string()).pid, -1);
}
