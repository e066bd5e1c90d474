#pragma once
// Whether a process of a given program, other than this one, runs.
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace updater {

struct LookupResult {
  int64_t pid = -1;   // -1: no other process found
  std::string error;  // "" when none
};

// The first process other than this one (of any user) that runs the program
// name names, compared as the preparer does (last path elements). Read from
// /proc: no name is cut short. An empty name names no program.
LookupResult findProcessIDByName(const std::string& name, const std::string& proc_root = "/proc");

// The same, counting only a process that runs the executable at path: a
// program of that name started from another folder is someone else's. A path
// that does not resolve (the file was replaced) is compared as written.
LookupResult findProcessOfExecutable(const std::string& name, const std::string& path,
                                     const std::string& proc_root = "/proc");

}  // namespace updater
