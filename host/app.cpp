#include "app.h"

#include "base64.h"
#include "configuration.h"
#include "downloads.h"
#include "linux.h"
#include "opener.h"
#include "paths.h"
#include "assets.h"
#include "marks.h"

#include <cstdio>
#include <stdexcept>
#include <strings.h>

namespace host {

using constants::Config;

namespace {

// A text argument; anything else rejects the call.
std::string Arg(const nlohmann::json& args, size_t i) {
  if (!args.at(i).is_string()) throw std::invalid_argument("argument " + std::to_string(i + 1) + " must be a text");
  return args.at(i).get<std::string>();
}

// A byte argument: Base64 text, decoded here; text that does not decode rejects the call.
std::string Bytes(const nlohmann::json& args, size_t i) {
  auto bytes = Base64Decode(Arg(args, i));
  if (!bytes) throw std::invalid_argument("argument " + std::to_string(i + 1) + " is not Base64 text");
  return *bytes;
}

bool IsWebAddress(const std::string& url) {
  return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

}  // namespace

App::App() : relay_(RelayConfigFromSettings()) {}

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
  platform::StartupMark("config read");
  const bool development = Config().env == "development";
  // Another copy is this installation's own program running: one of the same name elsewhere is not.
  if (!development && findProcessIDByName(Config().mainApp, false, OwnExecutable()) != -1) {
    Notice(c, "Information", "Already an app is running, please close that app and restart to continue.");
    return false;
  }
  if (!development && c.Arguments().empty()) {
    Notice(c, "Error", "Application not initated properly");
    return false;
  }
  ctx = &c;
  relay_.Jar().Clear();
  drafts_.Load(dir);
  platform::StartupMark("store read");
  return true;
}

void App::OnDomReady(platform::Context& c) {
  // An empty name would match every process: a record that did not load names none.
  if (!Config().updaterApp.empty()) {
    // Only this installation's updater: a program of that name in another folder is not ours to end.
    const std::string dir = constants::GetExePath(c.BuildType());
    const std::string exe = platform::ResolvedPath(dir + "/" + Config().updaterApp);
    pid_t updater = exe.empty() ? -1 : findProcessIDByName(Config().updaterApp, /*same_user_only=*/true, exe);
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
  using Args = const nlohmann::json&;
  return {
      {"GetVersion", 0, [](Args) { return CallResult::Text(Config().version); }},
      {"GetAssessmentYear", 0, [](Args) { return CallResult::Text(Config().assessmentYear); }},
      {"GetApplicableITRString", 0, [](Args) { return CallResult::Text(Config().itr); }},
      {"SaveRootServiceData", 1,
       [this](Args a) {
         std::string text = Arg(a, 0);
         std::lock_guard<std::mutex> lock(root_mu_);
         rootconfigs_ = std::move(text);
         return CallResult::None();
       }},
      {"GetRootServiceData", 0,
       [this](Args) {
         std::lock_guard<std::mutex> lock(root_mu_);
         return CallResult::Text(rootconfigs_);
       }},
      {"WindowPrint", 0,
       [this](Args) {
         if (ctx) ctx->PrintWindow();
         return CallResult::None();
       }},
      {"OpenExternalURL", 1,
       [](Args a) {
         std::string url = Arg(a, 0);
         // Only web addresses go to the opener: a file or another scheme could start a program.
         if (!IsWebAddress(url)) return CallResult::Text("err: Failed to open URL: only http and https addresses are opened");
         if (auto err = platform::OpenURL(url)) return CallResult::Text("err: Failed to open URL: " + *err);
         return CallResult::Text("OK");
       }},
      {"DownloadFile", 2,
       [](Args a) { return CallResult::Text(DownloadFile(platform::HomeDirectory(), Bytes(a, 0), Arg(a, 1))); },
       CallResult::Text(kCannotWrite)},
      {"DownloadAsset", 2,
       [](Args a) {
         std::string asset = Arg(a, 0), name = Arg(a, 1);
         auto path = EmbeddedAssetPath(asset);
         auto bytes = path ? platform::ReadEmbedded(*path) : std::nullopt;
         if (!bytes) return CallResult::Text(kNoAsset);
         return CallResult::Text(DownloadFile(platform::HomeDirectory(), *bytes, name));
       },
       CallResult::Text(kCannotWrite)},
      {"DownloadPDF", 2,
       [this](Args a) {
         std::string json = Bytes(a, 0), name = Arg(a, 1);
         return CallResult::Text(DownloadPDF(pdf_, platform::HomeDirectory(), json, name));
       },
       CallResult::Text(kPreviewConvertFailed)},
      {"SaveDraft", 3,
       [this](Args a) {
         // A failure rejects the call: the page must not take an unsaved draft for a saved one.
         if (auto err = drafts_.SaveDraft(Arg(a, 0), Arg(a, 1), Arg(a, 2))) return CallResult::Error(*err);
         return CallResult::None();
       }},
      {"GetDrafts", 0, [this](Args) { return CallResult::Text(drafts_.GetDrafts()); }},
      // The home page tells the user, once, that an unreadable store was kept aside.
      {"TakeDraftStoreNotice", 0, [this](Args) { return CallResult::Text(drafts_.TakeDamagedNotice()); }},
      {"DeleteDraft", 1,
       [this](Args a) {
         if (auto err = drafts_.DeleteDraft(Arg(a, 0))) return CallResult::Error(*err);
         return CallResult::None();
       }},
      // The new draft in and the kept one out together: a cut-off save leaves one of them.
      {"ReplaceDraft", 4,
       [this](Args a) {
         if (auto err = drafts_.ReplaceDraft(Arg(a, 0), Arg(a, 1), Arg(a, 2), Arg(a, 3))) return CallResult::Error(*err);
         return CallResult::None();
       }},
      {"HandleAPI", 4,
       [this](Args a) { return CallResult::Text(relay_.HandleAPI(Arg(a, 0), Arg(a, 1), Arg(a, 2), Arg(a, 3))); },
       CallResult::Text("error")},
      {"HandleDAPI", 4,
       [this](Args a) {
         return CallResult::Text(
             relay_.HandleDAPI(Arg(a, 0), Arg(a, 1), Arg(a, 2), Arg(a, 3), platform::HomeDirectory()));
       },
       CallResult::Text(kDocumentFailed)},
      {"HandleEAPI", 3,
       [this](Args a) { return CallResult::Text(relay_.HandleEAPI(Arg(a, 0), Arg(a, 1), Arg(a, 2))); },
       CallResult::Text("error")},
      // After an "error" from a relay call: whether the reply was refused for its size or never came whole.
      {"RelayFailure", 0, [this](Args) { return CallResult::Text(relay_.LastFailure()); }},
  };
}

}  // namespace host
