#include "process_lookup.h"

#include "process.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace updater {

LookupResult ReadPIDs(const std::string& output, int64_t self) {
  std::istringstream fields(output);
  std::string field;
  bool any = false;
  while (fields >> field) {
    any = true;
    size_t digits = 0;
    if (field[0] == '+' || field[0] == '-') digits = 1;
    size_t start = digits;
    while (digits < field.size() && std::isdigit(static_cast<unsigned char>(field[digits]))) ++digits;
    if (digits == start) return {-1, "error parsing PID: invalid number \"" + field + "\""};
    errno = 0;
    long long value = std::strtoll(field.substr(0, digits).c_str(), nullptr, 10);
    if (errno == ERANGE) return {-1, "error parsing PID: number out of range \"" + field + "\""};
    if (value != self) return {value, ""};
  }
  if (!any) return {-1, ""};
  return {-1, "unexpected output format: " + output};
}

LookupResult findProcessIDByName(const std::string& name, const std::string& pgrep) {
  // -x: the name must be the whole process name. A pattern matched anywhere
  // would take any program whose name merely contains it (an editor open on
  // "orvane.txt", "orvane-updater" for "orvane") for a running copy.
  auto run = platform::RunToCompletion(pgrep, {"-x", "--", name}, "");
  std::string output = run.out + run.err;
  if (!run.start_error.empty())
    return {-1, "error executing command: " + run.start_error + ", output: " + output};
  if (run.exit_status != 0) {
    std::string why = run.exit_status < 0 ? "signal: killed" : "exit status " + std::to_string(run.exit_status);
    return {-1, "error executing command: " + why + ", output: " + output};
  }
  return ReadPIDs(output, static_cast<int64_t>(getpid()));
}

}  // namespace updater
