/*
 * Builds and prints one-line JSON diagnostics. LogLine assembles the fields with a local timestamp
 * and the source file's base name, and Log writes the line to standard output.
 */
#include "log.h"

#include "json_text.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace updater::download {
namespace {

// Local time in RFC 3339 with the fraction of a second (trailing zeros dropped).
std::string Now() {
  auto now = std::chrono::system_clock::now();
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ns / 1000000000);
  // The nanosecond count splits into whole seconds and a fraction. A fraction of 120000000 prints
  // ".120000000" and is trimmed to ".12"; a zero fraction is left out.
  long frac = static_cast<long>(ns % 1000000000);
  std::tm tm{};
  localtime_r(&secs, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  std::string out = buf;
  if (frac) {
    char f[16];
    std::snprintf(f, sizeof f, ".%09ld", frac);
    std::string s = f;
    while (s.back() == '0') s.pop_back();
    out += s;
  }
  // tm_gmtoff is the offset from UTC in seconds, so 19800 prints "+05:30" and -18000 prints
  // "-05:00".
  long off = tm.tm_gmtoff;
  if (off == 0) return out + "Z";
  char z[8];
  std::snprintf(z, sizeof z, "%c%02ld:%02ld", off < 0 ? '-' : '+', std::labs(off) / 3600, (std::labs(off) % 3600) / 60);
  return out + z;
}

}  // namespace

std::string LogLine(const std::string& file, int line, const std::string& message) {
  auto slash = file.find_last_of('/');
  return ::constants::CompactObject()
      .Text("time", Now())
      .Text("level", "-")
      .Text("prefix", "-")
      .Text("file", slash == std::string::npos ? file : file.substr(slash + 1))
      .Text("line", std::to_string(line))
      .Text("message", message)
      .Str();
}

void Log(const char* file, int line, const std::string& message) {
  std::string text = LogLine(file, line, message) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  // The flush sends each line out at once, even when standard output is a pipe.
  std::fflush(stdout);
}

}  // namespace updater::download
