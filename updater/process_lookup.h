#pragma once
// Whether a process of a given name, other than this one, runs: asks pgrep.
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace updater {

struct LookupResult {
  int64_t pid = -1;   // -1: no other process found
  std::string error;  // "" when none
};

// Reads pgrep's collected output: the first id other than self.
LookupResult ReadPIDs(const std::string& output, int64_t self);

// Runs pgrep (by absolute path, no shell) for processes whose name is exactly
// name, and reads its answer.
LookupResult findProcessIDByName(const std::string& name, const std::string& pgrep = "/usr/bin/pgrep");

}  // namespace updater
