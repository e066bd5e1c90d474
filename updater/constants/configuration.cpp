/*
 * Converts the updater's configuration record between its six fields and text. ParseConfiguration
 * fills a Configuration from JSON text and ConfigurationJSON writes it back. The two file
 * functions wrap these with the cipher and the file helpers: a load reads, deciphers and parses,
 * and a save serialises, enciphers and writes atomically.
 */
#include "configuration.h"

#include "cipher.h"
#include "json_text.h"
#include "paths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace updater {
namespace {

// Lengths must match, then the strings are compared byte by byte after lower-casing each byte as
// unsigned char, so "ITR" equals "itr".
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string ConfigurationJSON(const Configuration& c) {
  return ::constants::CompactObject()
      .Text("assessmentYear", c.assessmentYear)
      .Text("version", c.version)
      .Text("itr", c.itr)
      .Text("mainApp", c.mainApp)
      .Text("updaterApp", c.updaterApp)
      .Bool("update", c.update)
      .Str();
}

std::optional<Configuration> ParseConfiguration(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value instead of throwing.
  auto doc = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return std::nullopt;
  Configuration c;
  // A bare null document gives the default record: every text empty and update false.
  if (doc.is_null()) return c;
  if (!doc.is_object()) return std::nullopt;
  struct Field {
    const char* name;
    std::string* text;
    bool* flag;
  };
  const Field fields[] = {{"assessmentYear", &c.assessmentYear, nullptr}, {"version", &c.version, nullptr},
                          {"itr", &c.itr, nullptr},         {"mainApp", &c.mainApp, nullptr},
                          {"updaterApp", &c.updaterApp, nullptr}, {"update", nullptr, &c.update}};
  // Keys are visited in document order and each match overwrites its field, so with both "version"
  // and "VERSION" present the later one wins. An exact match is tried before the case-blind one.
  for (const auto& [key, value] : doc.items()) {
    const Field* target = nullptr;
    for (const auto& f : fields)
      if (key == f.name) target = &f;
    if (!target)
      for (const auto& f : fields)
        if (SameIgnoringCase(key, f.name)) target = &f;
    if (!target || value.is_null()) continue;
    if (target->text) {
      // A value of the wrong kind fails the whole parse, even when earlier fields were already
      // filled.
      if (!value.is_string()) return std::nullopt;
      *target->text = value.get<std::string>();
    } else {
      if (!value.is_boolean()) return std::nullopt;
      *target->flag = value.get<bool>();
    }
  }
  return c;
}

std::optional<Configuration> LoadConfigurationFile(const std::string& path) {
  // A missing or unreadable file counts as empty text, which never decodes.
  std::string bytes = platform::ReadWholeFile(path).value_or("");
  auto plain = ::constants::Decrypt(bytes);
  // A decipher error fails the load in the same way as text that is not valid JSON.
  if (plain.error) return std::nullopt;
  return ParseConfiguration(plain.bytes);
}

std::optional<std::string> WriteConfigurationFile(const std::string& path, const Configuration& config) {
  auto enciphered = ::constants::Encrypt(ConfigurationJSON(config));
  if (enciphered.error) return enciphered.error;
  return platform::WriteFileAtomically(path, enciphered.bytes, 0600);
}

}  // namespace updater
