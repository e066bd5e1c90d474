#pragma once
// Private scratch folders for the programs we start (the PDF converter keeps
// the whole return there while it works). Each is made owner-only and named
// by the process that made it, so that what its owner could not remove (it
// was killed) is removed by the watch that outlives it.
#include <sys/types.h>

#include <optional>
#include <string>

namespace platform {

// "<temporary folder>/orvane-scratch-<owner>-": the start of every scratch folder of owner.
std::string ScratchPrefix(pid_t owner);

// Makes a new folder (mode 0700) under ScratchPrefix(getpid()); its path, or
// nothing with why in *error.
std::optional<std::string> MakePrivateScratch(std::string* error);

// Removes a scratch folder and all in it (nothing when it is gone already).
void RemoveScratch(const std::string& path);

// Removes every scratch folder whose path starts with prefix (a ScratchPrefix).
void RemoveScratchesOf(const std::string& prefix);

}  // namespace platform
