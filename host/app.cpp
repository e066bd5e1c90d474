#include "app.h"

#include "configuration.h"
#include "linux.h"
#include "paths.h"

#include <cstdio>

namespace host {

using constants::Config;

std::string App::ExeDir() const { return constants::GetExePath(ctx ? ctx->BuildType() : "production"); }

void App::Notice(platform::Context& c, const std::string& title, const std::string& message) {
  std::printf("notice: %s / %s\n", title.c_str(), message.c_str());
  std::fflush(stdout);
  c.ShowNotice(title, message);
  c.Quit(1);
}

bool App::startup(platform::Context& c) {
  const std::string dir = constants::GetExePath(c.BuildType());
  if (!platform::FileExists(dir + "/config.data")) {
    Notice(c, "Error", "Config file not found");
    return false;
  }
  constants::InitCofigurations(dir);
  const bool development = Config().env == "development";
  if (!development && findProcessIDByName(Config().mainApp) != -1) {
    Notice(c, "Information", "Already an app is running, please close that app and restart to continue.");
    return false;
  }
  if (!development && c.Arguments().empty()) {
    Notice(c, "Error", "Application not initated properly");
    return false;
  }
  ctx = &c;
  return true;
}

void App::OnDomReady(platform::Context& c) {
  // An empty name would match every process: a record that did not load names none.
  if (!Config().updaterApp.empty()) {
    pid_t updater = findProcessIDByName(Config().updaterApp, /*same_user_only=*/true);
    if (updater != -1) killProcess(updater);
  }
  if (Config().update) {
    Config().update = false;
    auto err = constants::WriteConfigurationFile(constants::GetExePath(c.BuildType()) + "/config.data", Config());
    if (err) std::fprintf(stderr, "cannot rewrite config.data: %s\n", err->c_str());
  }
}

std::vector<platform::Binding> App::Bindings() {
  using platform::CallResult;
  return {
      {"GetVersion", 0, [](const nlohmann::json&) { return CallResult::Text(Config().version); }},
      {"GetAssessmentYear", 0, [](const nlohmann::json&) { return CallResult::Text(Config().assessmentYear); }},
      {"GetApplicableITRString", 0, [](const nlohmann::json&) { return CallResult::Text(Config().itr); }},
  };
}

}  // namespace host
