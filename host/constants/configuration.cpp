/*
 * Keeps the preparer's process-wide configuration record and moves it to and from config.data.
 * Reading deciphers the file, collects the top-level JSON members and assigns them to fields
 * leniently. Writing builds compact JSON in a fixed key order, enciphers it and writes it over the
 * file. GetExePath finds the folder that holds config.data, and InitCofigurations must run before
 * Config() holds anything but empty fields.
 */
#include "configuration.h"

#include "cipher.h"
#include "json_members.h"
#include "json_text.h"
#include "paths.h"

#include <unistd.h>

#include <cstdio>

namespace constants {

std::string ConfigurationJSON(const Configuration& c) {
  return CompactObject()
      .Text("version", c.version)
      .Text("itr", c.itr)
      .Text("data", c.data)
      .Text("mainApp", c.mainApp)
      .Text("updaterApp", c.updaterApp)
      .Bool("update", c.update)
      .Text("env", c.env)
      .Text("assessmentYear", c.assessmentYear)
      .Str();
}

Configuration ParseConfiguration(const std::string& text) {
  Configuration c;
  auto members = TopLevelMembers(text);
  // Text that is not one JSON object leaves a default record.
  if (!members) return c;
  AssignMembers(*members, {
                              {"version", TextField(c.version)},
                              {"itr", TextField(c.itr)},
                              {"data", TextField(c.data)},
                              {"mainApp", TextField(c.mainApp)},
                              {"updaterApp", TextField(c.updaterApp)},
                              {"update", BoolField(c.update)},
                              {"env", TextField(c.env)},
                              {"assessmentYear", TextField(c.assessmentYear)},
                          });
  return c;
}

Configuration ConfigurationFromFile(const std::string& enciphered) {
  auto plain = Decrypt(enciphered);
  // A cipher that cannot be set up gives an empty record, the same as text that does not parse.
  if (plain.error) return {};
  return ParseConfiguration(plain.bytes);
}

std::optional<std::string> WriteConfigurationFile(const std::string& path, const Configuration& config) {
  auto enciphered = Encrypt(ConfigurationJSON(config));
  if (enciphered.error) return enciphered.error;
  // The file is written with owner-only permissions, mode 0600.
  return platform::WriteFileAtomically(path, enciphered.bytes, 0600);
}

std::string InstallationDirOf(const std::string& exe_dir) {
  if (platform::FileExists(exe_dir + "/config.data")) return exe_dir;
  const std::string parent = platform::DirectoryOf(exe_dir);
  // The parent is tried only when it differs from exe_dir; otherwise the same folder would be
  // tested twice.
  if (parent != exe_dir && platform::FileExists(parent + "/config.data")) return parent;
  return exe_dir;
}

std::string GetExePath(const std::string& build_type) {
  // A "dev" build reads its records from the working directory.
  if (build_type == "dev") return "./";
  std::string exe = platform::ExecutablePath();
  if (exe.empty()) return "./";
  return InstallationDirOf(platform::DirectoryOf(exe));
}

Configuration& Config() {
  // A function-local static is built on its first use, so callers from any point of start-up get a
  // constructed record.
  static Configuration config;
  return config;
}

void InitCofigurations(const std::string& dir) {
  auto bytes = platform::ReadWholeFile(dir + "/config.data");
  if (!bytes) {
    // Flushes every open output stream first, because _exit skips the flushing that exit would do.
    std::fflush(nullptr);
    _exit(1);
  }
  // The whole record is replaced, so fields absent from the file go back to their defaults instead
  // of keeping earlier values.
  Config() = ConfigurationFromFile(*bytes);
}

}  // namespace constants
