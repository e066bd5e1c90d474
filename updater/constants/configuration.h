#pragma once
// The updater's view of config.data: six keys, written in the updater's order.
#include <optional>
#include <string>

namespace updater {

struct Configuration {
  std::string assessmentYear;
  std::string version;
  std::string itr;
  std::string mainApp;
  std::string updaterApp;
  bool update = false;

  const std::string& VERSION() const { return version; }
  const std::string& GetITR() const { return itr; }
  const std::string& GetMainApp() const { return mainApp; }
  const std::string& GetUpdaterApp() const { return updaterApp; }
};

// Compact JSON with exactly the six keys in the updater's order.
std::string ConfigurationJSON(const Configuration& config);

// One JSON object (or null) with nothing but white space around it. Keys are
// matched exactly or else ignoring case; other keys (the preparer's data, env)
// are skipped; null leaves a field empty. A value of the wrong kind, or any
// other text, gives nothing.
std::optional<Configuration> ParseConfiguration(const std::string& text);

// Reads and deciphers config.data; nothing when it is missing or does not decode.
std::optional<Configuration> LoadConfigurationFile(const std::string& path);

// Enciphers and writes the record through a temporary file and a rename
// (owner-only permissions). Returns an error text on failure.
std::optional<std::string> WriteConfigurationFile(const std::string& path, const Configuration& config);

}  // namespace updater
