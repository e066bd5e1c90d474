#pragma once
// The preparer's configuration record and its enciphered file config.data.
#include <optional>
#include <string>

namespace constants {

struct Configuration {
  std::string version;
  std::string itr;
  std::string data;
  std::string mainApp;
  std::string updaterApp;
  bool update = false;
  std::string env;
  std::string assessmentYear;
};

// The compact JSON text in the preparer's key order, every key written.
std::string ConfigurationJSON(const Configuration& config);

// Fills a record from JSON text: keys in any order, matched exactly or else
// ignoring case, last duplicate wins, unknown keys and ill-typed values ignored.
// Text that is not a JSON object leaves every field empty.
Configuration ParseConfiguration(const std::string& text);

// Deciphers and parses the bytes of config.data.
Configuration ConfigurationFromFile(const std::string& enciphered);

// Enciphers the record and writes it over path (through a temporary file and a
// rename, owner-only permissions). Returns an error text on failure.
std::optional<std::string> WriteConfigurationFile(const std::string& path, const Configuration& config);

// The directory that holds config.data, info.data and the converter: "./" for
// a "dev" build, otherwise the installation folder of the running executable
// ("./" when unknown; see InstallationDirOf).
std::string GetExePath(const std::string& build_type);

// The installation folder of an executable in exe_dir: exe_dir itself, or its
// parent when config.data lies there and not beside the executable. A release
// may keep the preparer in a folder (mainApp "bin/orvane"); the launcher still
// keeps the records in the installation folder and starts the preparer from there.
std::string InstallationDirOf(const std::string& exe_dir);

// The process-wide record of the preparer.
Configuration& Config();

// Loads <dir>/config.data into Config(); ends the process with status 1 when
// the file cannot be read. An unreadable record leaves the fields empty.
void InitCofigurations(const std::string& dir);

}  // namespace constants
