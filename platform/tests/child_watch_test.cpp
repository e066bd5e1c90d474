#include "child_watch.h"

#include <gtest/gtest.h>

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
