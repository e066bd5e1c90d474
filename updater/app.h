#pragma once
// The updater's application object: its two hooks and the eight operations
// the page calls.
#include "bridge.h"
#include "configuration.h"
#include "manifest.h"
#include "progress_writer.h"
#include "window.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace updater {

struct UpdateCheckResult {
  bool status = false;
  handlerequest::Response response;
  std::optional<std::string> err;
};

// {"status":..,"response":{..},"err":null|{}}: the page learns that a check
// failed, the reason goes to the diagnostic line only.
std::string UpdateCheckResultJSON(const UpdateCheckResult& r);
// {status {manifest} err|<nil>}
std::string UpdateCheckResultText(const UpdateCheckResult& r);

// Whether a manifest offers a release other than the installed version.
UpdateCheckResult CompareManifest(const handlerequest::Response& manifest, const std::string& installed);

// The record after an install: the extracted name with ".exe" and ".app"
// removed as the preparer, the release's version, update set.
Configuration RecordRelease(Configuration config, const std::string& extracted, const std::string& version);

// The archive's address: the update folder and the manifest's path, blanks as %20.
std::string ArchiveURL(const std::string& base, const std::string& path);

class App {
 public:
  // Loads config.data from beside the executable; false (after asking the
  // shell to quit) when it does not decode.
  bool startup(platform::Context& ctx);
  void OnDomReady(platform::Context& ctx);

  bool CheckAppAlreadyOpen();
  UpdateCheckResult CheckForUpdates();
  void DeleteCurrApp();
  void ExitCurrentApplication();
  std::string GetCurrentVersion();  // {"version":..,"itr":..}
  download::ProgressReport GetUpdateStatus();
  std::optional<std::string> OpenApp();
  std::optional<std::string> Update();

  // The eight operations for the page.
  std::vector<platform::Binding> Bindings();

 private:
  platform::Context* Ctx();
  std::optional<std::string> getUpdateDetails(handlerequest::Response& out);

  std::mutex ctx_mu_;
  platform::Context* ctx_ = nullptr;
  handlerequest::Response details_;
  download::ProgressWriter pw_;
  Configuration config_;
};

}  // namespace updater
