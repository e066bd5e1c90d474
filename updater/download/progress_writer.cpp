/*
 * Tracks a download's progress for polling. Write counts the bytes passed through, MarkStart sets
 * the time base, MarkDone sets the finished flag, and each GetStatus reports the total and the
 * speed since the previous report. All of them lock one mutex, so writing and polling may run on
 * different threads.
 */
#include "progress_writer.h"

#include "json_text.h"

#include <charconv>

namespace updater::download {
namespace {

std::string Number(double v) {
  char buf[64];
  // to_chars without a format gives the shortest text that reads back as the same double.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string ProgressReportJSON(const ProgressReport& r) {
  return ::constants::CompactObject()
      .Raw("currentSpeed", Number(r.currentSpeed))
      .Raw("completedSize", Number(r.completedSize))
      .Bool("status", r.status)
      .Str();
}

size_t ProgressWriter::Write(const char*, size_t len) {
  std::lock_guard<std::mutex> lock(mu_);
  // Only the length is counted and the bytes are not kept; returning len reports the whole buffer
  // as taken.
  downloaded_ += static_cast<int64_t>(len);
  return len;
}

ProgressReport ProgressWriter::GetStatus() { return GetStatusAt(Clock::now()); }

ProgressReport ProgressWriter::GetStatusAt(Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mu_);
  const bool done = status_;
  const int64_t count = downloaded_;
  double speed = 0;
  if (lastTime_) {
    int64_t elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - *lastTime_).count();
    if (elapsed > 0) {
      double bytes = static_cast<double>(count - lastUpdated_);
      double seconds = static_cast<double>(elapsed / 1000000000) +
                       static_cast<double>(elapsed % 1000000000) / 1000000000.0;
      // Speed is in KiB per second since the previous report or MarkStart, so 2048 bytes over 0.5
      // s give 4. With no time base, before MarkStart or after Reset, the speed stays 0.
      speed = bytes / (1024.0 * seconds);
      if (speed < 0) speed = 0;
    }
  }
  // Each report becomes the base for the next one, so two quick polls measure only the bytes that
  // arrived between them.
  lastUpdated_ = count;
  lastTime_ = now;
  return {speed, static_cast<double>(count), done};
}

void ProgressWriter::Reset() {
  std::lock_guard<std::mutex> lock(mu_);
  downloaded_ = 0;
  lastUpdated_ = 0;
  lastTime_.reset();
  status_ = false;
}

void ProgressWriter::MarkStart() { MarkStartAt(Clock::now()); }

void ProgressWriter::MarkStartAt(Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mu_);
  lastTime_ = now;
}

void ProgressWriter::MarkDone() {
  std::lock_guard<std::mutex> lock(mu_);
  status_ = true;
}

}  // namespace updater::download
