/*
 * Backs the updater's window. The calls listed in Bindings let the page check whether this
 * installation's program is open, fetch the release manifest and compare it with the installed
 * version, download the release, record it in config.data, and start the program. startup loads
 * config.data from the program's folder and quits when it cannot. CheckForUpdates stores the
 * manifest in details_, which Update then reads, so Update relies on an earlier successful check.
 * The platform context pointer is shared under ctx_mu_ and is set again on each DOM ready.
 */
#include "app.h"

#include "exe_dir.h"
#include "fetch.h"
#include "json_text.h"
#include "process.h"
#include "process_lookup.h"
#include "update.h"
#include "update_url.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace updater {
namespace {

// Removes every occurrence, not only a suffix: RemoveAll("a.exe.exe", ".exe") gives "a".
std::string RemoveAll(std::string s, const std::string& part) {
  for (size_t at; (at = s.find(part)) != std::string::npos;) s.erase(at, part.size());
  return s;
}

// The standard logger's line on standard error: "2026/03/05 14:07:09 text".
void LogError(const std::string& text) {
  // localtime_r fills the caller's tm, so the stamp is in local time without sharing a static
  // buffer.
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &tm);
  std::string line = stamp + text;
  // Text that already ends in a newline is written as is; otherwise one is added, so each call
  // ends its own line.
  if (line.empty() || line.back() != '\n') line += "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// Equal strings match without touching the disk; otherwise both paths must exist and share device
// and inode, so a hard link or a differently spelled path matches, and a missing file never does.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa {}, sb {};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

// err is written as {} or null: the JSON records only whether there was an error, not its message.
std::string UpdateCheckResultJSON(const UpdateCheckResult& r) {
  return ::constants::CompactObject()
      .Bool("status", r.status)
      .Raw("response", handlerequest::ResponseJSON(r.response))
      .Raw("err", r.err ? "{}" : "null")
      .Str();
}

// Text form of the result, e.g. "{true <response text> <nil>}" when there is no error.
std::string UpdateCheckResultText(const UpdateCheckResult& r) {
  return "{" + std::string(r.status ? "true" : "false") + " " + handlerequest::ResponseText(r.response) + " " +
         (r.err ? *r.err : "<nil>") + "}";
}

// Any difference in the version string counts as an update, whether the manifest's version is
// older or newer, and "1.2" against "1.2.0" counts too.
UpdateCheckResult CompareManifest(const handlerequest::Response& manifest, const std::string& installed) {
  UpdateCheckResult r;
  r.response = manifest;
  r.status = manifest.Version != installed;
  return r;
}

// Takes the configuration by value and returns the changed copy;
// RemoveAll(RemoveAll("Preparer.app", ".exe"), ".app") records "Preparer".
Configuration RecordRelease(Configuration c, const std::string& extracted, const std::string& version) {
  c.mainApp = RemoveAll(RemoveAll(extracted, ".exe"), ".app");
  c.version = version;
  c.update = true;
  return c;
}

// Only spaces are escaped: base + "a b.zip" becomes base + "a%20b.zip"; other characters are
// appended unchanged.
std::string ArchiveURL(const std::string& base, const std::string& path) {
  std::string out = base;
  for (char c : path) out += c == ' ' ? std::string("%20") : std::string(1, c);
  return out;
}

platform::Context* App::Ctx() {
  std::lock_guard<std::mutex> lock(ctx_mu_);
  return ctx_;
}

// Without a readable folder or config.data, the window is quit with code 0 and startup returns
// false; config_ is stored before ctx_ is published under the lock.
bool App::startup(platform::Context& ctx) {
  DirResult dir = getCurrentDir();
  std::optional<Configuration> loaded;
  if (dir.error.empty()) loaded = LoadConfigurationFile(JoinPath(dir.dir, "config.data"));
  if (!loaded) {
    ctx.Quit(0);
    return false;
  }
  config_ = *loaded;
  std::lock_guard<std::mutex> lock(ctx_mu_);
  ctx_ = &ctx;
  return true;
}

void App::OnDomReady(platform::Context& ctx) {
  std::lock_guard<std::mutex> lock(ctx_mu_);
  ctx_ = &ctx;
}

// Only this installation's own programs count: a program of the same name from another folder
// (another installation, or anything else so named) is not this one left open.
bool App::CheckAppAlreadyOpen() {
  // When the folder cannot be found, the configured name alone is used as the path to match.
  DirResult dir = getCurrentDir();
  const std::string main_app = dir.error.empty() ? JoinPath(dir.dir, config_.GetMainApp()) : config_.GetMainApp();
  if (findProcessOfExecutable(config_.GetMainApp(), main_app).pid != -1) return true;
  // The second lookup matches the updater's name against this process's own executable path,
  // resolved from /proc/self/exe.
  return findProcessOfExecutable(config_.GetUpdaterApp(), platform::ResolvedPath("/proc/self/exe")).pid != -1;
}

std::optional<std::string> App::getUpdateDetails(handlerequest::Response& out) {
  const std::string env = UpdateEnv();
  auto fetched = handlerequest::FetchData(UpdateBaseURL(env, config_.GetITR()) + ManifestName(env));
  if (!fetched.body) return fetched.error;
  auto parsed = handlerequest::ParseResponse(*fetched.body);
  if (!parsed.manifest) return parsed.error;
  out = *parsed.manifest;
  return std::nullopt;
}

// details_ is replaced only when the manifest names a release, so a failed check leaves the
// previous details for Update; every result is also printed on standard output.
UpdateCheckResult App::CheckForUpdates() {
  UpdateCheckResult result;
  handlerequest::Response manifest;
  if (auto err = getUpdateDetails(manifest)) {
    result.err = err;
  } else if (manifest.Version.empty()) {
    // The JSON body of an error page decodes into a manifest that names no
    // release; offering it would install nothing.
    result.err = "the update manifest names no release";
  } else {
    details_ = manifest;
    result = CompareManifest(manifest, config_.VERSION());
  }
  std::printf("%s\n", UpdateCheckResultText(result).c_str());
  std::fflush(stdout);
  return result;
}

// A failure is printed on standard output, not returned, so the bound call always reports success.
void App::DeleteCurrApp() {
  DirResult dir = getCurrentDir();
  std::string error = dir.error;
  if (error.empty()) {
    std::string path = JoinPath(dir.dir, config_.GetMainApp());
    if (remove(path.c_str()) != 0) error = "remove " + path + ": " + std::strerror(errno);
  }
  if (!error.empty()) {
    std::printf("error:  %s\n", error.c_str());
    std::fflush(stdout);
  }
}

void App::ExitCurrentApplication() {
  if (auto* ctx = Ctx()) ctx->Quit(0);
}

std::string App::GetCurrentVersion() {
  return ::constants::CompactObject().Text("version", config_.VERSION()).Text("itr", config_.GetITR()).Str();
}

download::ProgressReport App::GetUpdateStatus() { return pw_.GetStatus(); }

// A directory at the program's path is reported as an error without trying to start it; otherwise
// the program is started detached with the single argument " 1".
std::optional<std::string> App::OpenApp() {
  DirResult dir = getCurrentDir();
  if (!dir.error.empty()) return dir.error;
  std::string program = JoinPath(dir.dir, config_.GetMainApp());
  struct stat st {};
  std::optional<std::string> error;
  if (stat(program.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) error = "fork/exec " + program + ": is a directory";
  else if (auto e = platform::StartDetached(program, {" 1"}, /*quiet=*/true)) error = "fork/exec " + program + ": " + *e;
  if (!error) return std::nullopt;
  LogError("error: " + *error + "\n ouput: , error: ");
  LogError("opening error: " + *error);
  return error;
}

std::optional<std::string> App::Update() {
  // Reset first, so GetUpdateStatus reports this download from its start.
  pw_.Reset();
  const std::string url = ArchiveURL(UpdateBaseURL(UpdateEnv(), config_.GetITR()), details_.Path);
  DirResult dir = getCurrentDir();
  if (!dir.error.empty()) return dir.error;
  // The expected size comes from the manifest's first file, or 0 when it lists none.
  int64_t size = details_.Files && !details_.Files->empty() ? (*details_.Files)[0].Size : 0;
  auto got = download::Update(url, pw_, dir.dir, details_.SHA512, size);
  if (!got.error.empty()) {
    std::fprintf(stderr, "update failed: %s\n", got.error.c_str());
    return got.error;
  }
  if (got.name.empty()) return std::string("the release archive holds no program");

  // The new record is derived from config_ before config_ changes, so old_path below still names
  // the program being replaced.
  Configuration next = RecordRelease(config_, got.name, details_.Version);
  // The record is written before the old preparer goes, so a failed write
  // leaves a record that names a program that is still there.
  if (auto err = WriteConfigurationFile(JoinPath(dir.dir, "config.data"), next)) {
    std::fprintf(stderr, "cannot record the installed release: %s\n", err->c_str());
    return "cannot record the installed release: " + *err;
  }
  const std::string old_path = JoinPath(dir.dir, config_.GetMainApp());
  const std::string new_path = JoinPath(dir.dir, got.name);
  // When the release unpacks to the same file as the old program, deleting would remove the new
  // one, so deletion is skipped.
  if (!SameFile(old_path, new_path)) DeleteCurrApp();
  config_ = next;
  // Marked done only after the record is written and the old program is removed, so a failed write
  // never reports completion.
  pw_.MarkDone();
  return std::nullopt;
}

// Every call takes no arguments; none_or_error turns an optional error message into an error
// result or an empty one.
std::vector<platform::Binding> App::Bindings() {
  using platform::CallResult;
  auto none_or_error = [](const std::optional<std::string>& err) {
    return err ? CallResult::Error(*err) : CallResult::None();
  };
  return {
      {"CheckAppAlreadyOpen", 0, [this](const nlohmann::json&) { return CallResult::Value(CheckAppAlreadyOpen()); }},
      {"CheckForUpdates", 0,
       [this](const nlohmann::json&) { return CallResult::JSONText(UpdateCheckResultJSON(CheckForUpdates())); }},
      {"DeleteCurrApp", 0,
       [this](const nlohmann::json&) {
         DeleteCurrApp();
         return CallResult::None();
       }},
      {"ExitCurrentApplication", 0,
       [this](const nlohmann::json&) {
         ExitCurrentApplication();
         return CallResult::None();
       }},
      {"GetCurrentVersion", 0, [this](const nlohmann::json&) { return CallResult::JSONText(GetCurrentVersion()); }},
      {"GetUpdateStatus", 0,
       [this](const nlohmann::json&) {
         return CallResult::JSONText(download::ProgressReportJSON(GetUpdateStatus()));
       }},
      {"OpenApp", 0, [this, none_or_error](const nlohmann::json&) { return none_or_error(OpenApp()); }},
      {"Update", 0, [this, none_or_error](const nlohmann::json&) { return none_or_error(Update()); }},
  };
}

}  // namespace updater
