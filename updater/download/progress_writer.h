#pragma once
// Counts the bytes of a release archive as they arrive and tells the page how
// far the install has come and how fast the bytes came since its last poll.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace updater::download {

struct ProgressReport {
  double currentSpeed = 0;  // KiB per second since the previous poll
  double completedSize = 0;  // bytes received so far
  bool status = false;       // the install has finished, config.data included
};

// The report as the page receives it: {"currentSpeed":..,"completedSize":..,"status":..}.
std::string ProgressReportJSON(const ProgressReport& report);

class ProgressWriter {
 public:
  using Clock = std::chrono::steady_clock;

  // Adds the chunk's length; always takes the whole chunk.
  size_t Write(const char* data, size_t len);
  ProgressReport GetStatus();
  ProgressReport GetStatusAt(Clock::time_point now);
  void Reset();
  void MarkStart();
  void MarkStartAt(Clock::time_point now);
  void MarkDone();

 private:
  int64_t lastUpdated_ = 0;
  bool status_ = false;
  int64_t downloaded_ = 0;
  std::optional<Clock::time_point> lastTime_;
  std::mutex mu_;
};

}  // namespace updater::download
