/*
 * Drives ProgressWriter with explicit time points, so speeds come from chosen instants and not
 * from the real clock. Each report is checked through the JSON that ProgressReportJSON writes.
 */
#include "progress_writer.h"

#include <gtest/gtest.h>

using updater::download::ProgressReportJSON;
using updater::download::ProgressWriter;
using namespace std::chrono;

TEST(Progress, FreshMeterAndSpeedWindows) {
  ProgressWriter pw;
  // One hour past the clock's epoch, a fixed base clear of zero.
  auto t0 = ProgressWriter::Clock::time_point{} + hours(1);
  auto r = pw.GetStatusAt(t0);
  EXPECT_EQ(ProgressReportJSON(r), R"({"currentSpeed":0,"completedSize":0,"status":false})");

  pw.Reset();
  pw.GetStatusAt(t0);  // a poll before the transfer sets a time base of its own
  pw.MarkStartAt(t0 + seconds(1));
  pw.Write(nullptr, 5242880);
  r = pw.GetStatusAt(t0 + seconds(1) + nanoseconds(2500000000));
  // 5242880 bytes in the 2.5 seconds since MarkStartAt is 2097152 bytes per second, reported as
  // 2048, that is in units of 1024 bytes. Timed from the earlier poll at t0, the window would be
  // 3.5 seconds and give a different figure.
  EXPECT_DOUBLE_EQ(r.currentSpeed, 2048);
  EXPECT_DOUBLE_EQ(r.completedSize, 5242880);
  // No time since the previous poll: speed 0, never a division by zero.
  r = pw.GetStatusAt(t0 + seconds(1) + nanoseconds(2500000000));
  EXPECT_EQ(r.currentSpeed, 0);
  EXPECT_EQ(pw.Write(nullptr, 0), 0u);
  r = pw.GetStatusAt(t0 + seconds(10));
  // After 7.5 more seconds with no new bytes the speed is 0 again, so each speed covers only the
  // span since the previous poll.
  EXPECT_EQ(r.currentSpeed, 0);
  EXPECT_FALSE(r.status);

  pw.MarkDone();
  EXPECT_TRUE(pw.GetStatusAt(t0 + seconds(11)).status);
  pw.Reset();
  EXPECT_EQ(ProgressReportJSON(pw.GetStatusAt(t0 + seconds(12))), R"({"currentSpeed":0,"completedSize":0,"status":false})");
}

TEST(Progress, FractionalValuesAreWrittenAsJSONNumbers) {
  updater::download::ProgressReport r{1.5, 3072000, true};
  // A whole value is written without a fractional part, and a fractional one as it is.
  EXPECT_EQ(ProgressReportJSON(r), R"({"currentSpeed":1.5,"completedSize":3072000,"status":true})");
}
