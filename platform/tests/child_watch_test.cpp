#include "child_watch.h"
#include "scratch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using platform::DescendantsOf;
using platform::ProcessInfo;

namespace {
ProcessInfo P(pid_t pid, pid_t parent, bool zombie = false) {
  ProcessInfo p;
  p.pid = pid;
  p.parent = parent;
  p.zombie = zombie;
  return p;
}
}  // namespace

TEST(ChildWatch, DescendantsAreFoundAtAnyDepthWhateverTheOrderOfIds) {
  // 50 is the program; 60 its web process, which started 40 (ids wrapped); 70 is someone else's.
  std::vector<ProcessInfo> all = {P(1, 0), P(40, 60), P(41, 40), P(50, 1), P(60, 50), P(70, 1), P(80, 50, true)};
  EXPECT_EQ(DescendantsOf(all, 50), (std::vector<pid_t>{40, 41, 60}));
  EXPECT_EQ(DescendantsOf(all, 70), std::vector<pid_t>{});
}

namespace {
// The converter started below pid and still running (a zombie has ended); 0 when there is none.
pid_t ConverterBelow(pid_t pid) {
  auto all = platform::ListProcesses();
  for (pid_t d : DescendantsOf(all, pid))
    for (const auto& p : all)
      if (p.pid == d && p.program == "wkhtmltopdf" && !p.zombie) return d;
  return 0;
}

bool Running(pid_t pid) {
  for (const auto& p : platform::ListProcesses())
    if (p.pid == pid) return !p.zombie;
  return false;
}

template <typename F>
bool Within(std::chrono::milliseconds limit, F done) {
  for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}
}  // namespace

TEST(ChildWatch, AConverterAndItsScratchFolderEndWithAProgramKilledMidConversion) {
  namespace fs = std::filesystem;
  // A converter that never finishes: sleep under the converter's name.
  const fs::path dir = fs::temp_directory_path() / ("orvane-watch-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string converter = (dir / "wkhtmltopdf").string();
  fs::copy_file("/bin/sleep", converter, fs::copy_options::overwrite_existing);
  pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    platform::WatchChildrenPastExit();
    auto scratch = platform::MakePrivateScratch(nullptr);
    if (!scratch) _exit(3);
    std::ofstream(*scratch + "/input.html") << "ABCPV1234K";
    platform::RunToCompletionWithin(converter, {"30"}, "", std::chrono::seconds(60), {"TMPDIR=" + *scratch});
    _exit(0);
  }
  pid_t running = 0;
  ASSERT_TRUE(Within(std::chrono::seconds(5), [&] { return (running = ConverterBelow(program)) != 0; }));
  const std::string prefix = platform::ScratchPrefix(program);
  auto scratches = [&] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(fs::path(prefix).parent_path()))
      n += e.path().string().rfind(prefix, 0) == 0;
    return n;
  };
  EXPECT_EQ(scratches(), 1);
  // The watch looks every 300 ms: give it the time to see the converter, then end the program as kill -9 does.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
  EXPECT_TRUE(Within(std::chrono::seconds(5), [&] { return !Running(running); })) << "the converter outlived the program";
  EXPECT_TRUE(Within(std::chrono::seconds(5), [&] { return scratches() == 0; })) << "its input was left behind";
  if (Running(running)) kill(running, SIGKILL);
  fs::remove_all(dir);
}
